#pragma once

#include "game/gameplay/audio/AudioManager.h"

namespace Tovemark::Games::Brantlow::Game {

/// The one piece that plays through all menus. Each cue starts it if need be.
class MenuMusic {
public:
    void PlayMainMenu();
    void PlayLevelSelect();
    /// As if from behind a half-closed door.
    void Muffle();
    /// Lets it come to its end as the game scene takes over.
    void PlayOut();

private:
    void EnsurePlaying();

    EventInstance m_musicEventInstance;
};

} // namespace Tovemark::Games::Brantlow::Game
