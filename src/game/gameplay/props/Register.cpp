/*
 * Registers the prop types with the type system in a single call.
 */
#include "game/RegisterGameTypes.h"
#include "game/gameplay/props/Appearance.h"
#include "game/gameplay/props/Boombox.h"
#include "game/gameplay/props/Destroyable.h"
#include "game/gameplay/props/FollowBone.h"
#include "game/gameplay/props/ImpactSounds.h"
#include "game/gameplay/props/Magnet.h"
#include "game/gameplay/props/Neighbor.h"
#include "game/gameplay/props/PhysicsCore.h"
#include "game/gameplay/props/TrainBehaviour.h"
#include "game/gameplay/props/WigglyLine.h"

namespace Tovemark::Games {

// A new prop type needs its header included above and its name in this list. The using directive
// stays inside the function, so the game's names do not spill into the outer namespace.
void RegisterPropTypes() {
    using namespace Brantlow::Game;
    Types::Register<ActivateTween, Boombox, DeactivateTween, Destroyable, DestroySelf, FollowBone, GroupDestroyable,
                    HandleNeighborAnimations, ImpactSounds, MagnetCore, MagnetField, PhysicsCore, ShootingNeighbor,
                    TrainBehaviour, WigglyGenerator, WigglyLine>();
}

} // namespace Tovemark::Games
