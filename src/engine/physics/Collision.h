#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Tovemark::Engine {

struct ContactPoint {
    Vec3 point{0};
    /// Points from the other object towards the receiver.
    Vec3 normal{0};
};

/// A contact as one of its two sides hears of it.
struct Collision {
    /// The other side.
    Ref<Collider> collider;
    /// The other side's body, if it has one.
    Ref<Rigidbody> rigidbody;
    /// The other side's body's object, or without a body its collider's.
    Ref<SceneObject> sceneObject;
    /// The other side's velocity less the receiver's, before they met.
    Vec3 relativeVelocity{0};
    /// Empty when the contact ends.
    std::vector<ContactPoint> contacts;
};

} // namespace Tovemark::Engine
