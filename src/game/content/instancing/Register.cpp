/*
 * Registers the level model and the two instancing behaviours with the type registry in a single
 * call.
 */
#include "game/RegisterGameTypes.h"
#include "game/content/LevelModel.h"
#include "game/content/instancing/DrawerManager.h"
#include "game/content/instancing/InstancedRenderer.h"

namespace Tovemark::Games {

void RegisterLevelDrawingTypes() {
    using namespace Brantlow;
    Types::Register<LevelModel, InstancedRenderer, DrawerManager>();
}

} // namespace Tovemark::Games
