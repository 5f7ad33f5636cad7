/*
 * Hands the rider's behaviour types to the type registry, in one function that has to be called
 * for it to happen.
 */
#include "game/RegisterGameTypes.h"
#include "game/gameplay/rider/FeetController.h"
#include "game/gameplay/rider/Laces.h"
#include "game/gameplay/rider/ShoePile.h"
#include "game/gameplay/rider/ZizaProjectile.h"

namespace Tovemark::Games {

void RegisterRiderTypes() {
    using namespace Brantlow::Game;
    Types::Register<Laces, ZizaRenderer, ZizaProjectile, RagdollController>();
    Types::Register<FeetController, ShoePile>();
}

} // namespace Tovemark::Games
