#pragma once

#include "game/RegisterGameTypes.h"
#include "support/EngineTest.h"

namespace Tovemark::Games {

/// The engine with the game's types registered, and an empty scene.
class GameTest : public EngineTest {
protected:
    GameTest() { RegisterGameTypes(); }
};

} // namespace Tovemark::Games
