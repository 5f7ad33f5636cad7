#pragma once

#include "app/Profiles.h"
#include "game/RegisterGameTypes.h"
#include "support/EngineTest.h"

namespace Tovemark::Games {

/// The engine with the game's types registered, a profile's services created but not started, and an empty scene.
class GameTest : public EngineTest {
protected:
    explicit GameTest(App::Profile profile = App::Profile::Desktop) {
        RegisterGameTypes();
        m_gamesService = App::InstallProfile(profile);
    }

    std::shared_ptr<App::OfflineGamesService> m_gamesService;
};

} // namespace Tovemark::Games
