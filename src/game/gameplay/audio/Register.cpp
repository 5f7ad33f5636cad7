/*
 * Hands the three audio types to the type registry in one call and keeps no state.
 */
#include "game/RegisterGameTypes.h"
#include "game/gameplay/audio/AudioEvents.h"
#include "game/gameplay/audio/AudioManager.h"
#include "game/gameplay/audio/Gametronome.h"

namespace Tovemark::Games {

void RegisterAudioTypes() {
    Types::Register<Brantlow::AudioEvents, Brantlow::AudioManager, Brantlow::Gametronome>();
}

} // namespace Tovemark::Games
