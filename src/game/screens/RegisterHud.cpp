#include "game/RegisterGameTypes.h"
#include "game/screens/hud/HUDManager.h"
#include "game/screens/hud/HUDTimer.h"
#include "game/screens/hud/ShoeBubble.h"
#include "game/screens/hud/Success.h"
#include "game/screens/hud/Tutorial.h"

namespace Tovemark::Games {

void RegisterHudTypes() {
    using namespace Brantlow::UI;
    Types::Register<HUDManager, HUDTimer, OverlayEffects, ShoeBubble, Success, TouchOverlay, Tutorial>();
    Types::Register<Finishscreen, FinishscreenHermes, TaskResult>();
}

} // namespace Tovemark::Games
