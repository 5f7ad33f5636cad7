/*
 * Registers the platform layer's save wrapper, its PC file back end and two UI visibility
 * components with the engine's type registry, in a single function.
 */
#include "game/RegisterGameTypes.h"
#include "game/platform/ExcludeUIElementByConsole.h"
#include "game/platform/console/ConsoleWrapper.h"
#include "game/platform/console/PCFile.h"
#include "game/platform/input/ControllerBasedVisibility.h"

namespace Tovemark::Games {

void RegisterPlatformTypes() {
    using namespace Brantlow;
    Types::Register<CorvashSaveGame::ConsoleWrapper, CorvashSaveGame::PCFile>();
    Types::Register<ControllerBasedVisibility, ExcludeUIElementByConsole>();
}

} // namespace Tovemark::Games
