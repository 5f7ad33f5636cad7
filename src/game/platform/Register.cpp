#include "game/RegisterGameTypes.h"
#include "game/platform/ExcludeUIElementByConsole.h"
#include "game/platform/input/ControllerBasedVisibility.h"

namespace Tovemark::Games {

void RegisterPlatformTypes() {
    using namespace Brantlow;
    Types::Register<ControllerBasedVisibility, ExcludeUIElementByConsole>();
}

} // namespace Tovemark::Games
