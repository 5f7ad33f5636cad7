/*
 * Makes the feedback components known to the engine's type registry.
 */
#include "game/RegisterGameTypes.h"
#include "game/gameplay/feedback/CameraController.h"
#include "game/gameplay/feedback/CameraShake.h"
#include "game/gameplay/feedback/DecalController.h"
#include "game/gameplay/feedback/EnableComponentIfGuideline.h"
#include "game/gameplay/feedback/FadeDecal.h"
#include "game/gameplay/feedback/PooledParticleController.h"
#include "game/gameplay/feedback/ShoeEffect.h"
#include "game/gameplay/feedback/SuccessEffect.h"

namespace Tovemark::Games {

void RegisterFeedbackTypes() {
    using namespace Brantlow::Game;
    // CameraPosition has no include named after it, so it has to come in through one of the
    // headers above. The pooled controller is listed beside its base as a type of its own.
    Types::Register<CameraController, CameraPosition, CameraShake, ShoeEffect, DecalController, FadeDecal,
                    EnableComponentIfGuideline, ParticleController, PooledParticleController>();
    Types::Register<SuccessEffect>();
}

} // namespace Tovemark::Games
