#pragma once

#include "game/gameplay/audio/AudioEvents.h"
#include "game/gameplay/audio/AudioManager.h"
#include "game/ui/UIInputManager.h"

namespace Tovemark::Games::Brantlow::UI {

/// An entry of the table of audio events: `&AudioEvents::UIClick`.
using UiSound = const EventReference& (AudioEvents::*)() const;

inline void PlaySound(UiSound sound, const AudioManager::Place& place = {}) {
    AudioManager::Instance()->PlayOneShot((*AudioEvents::Instance().*sound)(), place);
}

/// What answers a press: the pulse and a sound.
inline void AcknowledgePress(UiSound sound, const AudioManager::Place& place = {}) {
    UIInputManager::Rumble();
    PlaySound(sound, place);
}

} // namespace Tovemark::Games::Brantlow::UI
