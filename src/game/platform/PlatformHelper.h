#pragma once

#include "engine/core/Enum.h"
#include "game/Prelude.h"

namespace Tovemark::Games::Brantlow::Game {

NAMED_ENUM(ConsoleType, int, Standalone, XboxSeries, Playstation4, Playstation5, NintendoSwitch, Mobile);

/// Which kind of machine the game behaves as. The launcher's profile sets it, before anything reads it.
class PlatformHelper {
public:
    using ConsoleType = Game::ConsoleType;

    static ConsoleType GetCurrentConsole() { return s_console; }
    static void SetCurrentConsole(ConsoleType console) { s_console = console; }

private:
    static inline ConsoleType s_console = ConsoleType::Mobile;
};

} // namespace Tovemark::Games::Brantlow::Game
