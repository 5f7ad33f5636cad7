#pragma once

#include "engine/physics/Collision.h"

namespace Tovemark::Engine {

struct CastHit {
    Ref<Collider> collider;
    Vec3 point{0};
    Vec3 normal{0};
    /// How far the sphere's centre got.
    float distance = 0;
};

/// Questions to the physical world. Main thread.
class Physics {
public:
    static constexpr Vec3 GRAVITY{0, -9.81f, 0};

    /// The first solid collider that a moving sphere meets. Allocates nothing.
    static std::optional<CastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                             LayerMask layers = {});
};

/// Registers this folder's types and joins it to the frame.
void InstallPhysics();

} // namespace Tovemark::Engine
