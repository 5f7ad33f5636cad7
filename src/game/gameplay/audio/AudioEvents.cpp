#include "game/gameplay/audio/AudioEvents.h"

namespace Tovemark::Games::Brantlow::Game {

void AudioEvents::Describe(Type<AudioEvents>& type) {
#define ENTRY(Name) type.Field(#Name, &AudioEvents::m_##Name);
    BRANTLOW_AUDIO_EVENTS(ENTRY)
#undef ENTRY
}

} // namespace Tovemark::Games::Brantlow::Game
