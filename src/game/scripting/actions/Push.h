#pragma once

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scenes.h"
#include "game/model/Direction3.h"
#include "game/scripting/actions/ActionModes.h"

namespace Tovemark::Games::Brantlow::Game {

/// An authored kick and twist, each strayed afresh when there is a spread.
struct Push {
    Direction3 force;
    Direction3 torque;
    bool enableSpread = false;
    float spread = 0;
    ActionModeForce mode = ActionModeForce::ForceAndTorque;

    /// `frame` turns the vectors into world space.
    void ApplyTo(Rigidbody& body, Quat frame = NO_ROTATION) const {
        const auto draw = [&](const Direction3& vector) {
            return frame * (enableSpread ? vector.Spread(spread) : vector).Vector();
        };
        if (mode != ActionModeForce::Torque && force.Magnitude() > 0) {
            body.AddImpulse(draw(force));
        }
        if (mode != ActionModeForce::Force && torque.Magnitude() > 0) {
            body.AddTorqueImpulse(draw(torque));
        }
    }
};

/// Hands a body to the simulation, or takes it back.
inline void SetSimulated(Rigidbody& body, bool simulated) {
    body.SetIsKinematic(!simulated);
    body.SetUseGravity(simulated);
}

/// The parent for whatever must go when the level goes.
inline Ref<SceneObject> LevelRoot() {
    return Scenes::FindWithTag("Level");
}

} // namespace Tovemark::Games::Brantlow::Game
