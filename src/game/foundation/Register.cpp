/*
 * Makes the action queue's component type known to the type registry.
 */
#include "game/RegisterGameTypes.h"
#include "game/foundation/ActionQueue.h"

namespace Tovemark::Games {

void RegisterFoundationTypes() {
    Types::Register<ActionQueue>();
}

} // namespace Tovemark::Games
