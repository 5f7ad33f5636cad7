/*
 * Answers sphere casts by sweeping against the active colliders one after another, and ties the
 * physics world to the frame. True poses are shown before a fixed step, then the world steps, and
 * after the fixed steps the poses are interpolated.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Time.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Frame.h"

namespace Tovemark::Engine {

std::optional<CastHit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                           LayerMask layers) {
    const Vec3 end = origin + Normalized(direction) * maxDistance;
    const btSphereShape sphere(radius);
    btCollisionWorld::ClosestConvexResultCallback nearest(ToBullet(origin), ToBullet(end));
    std::optional<CastHit> hit;
    for (Collider* collider : PhysicsWorld::Get().Colliders()) {
        // A sweep of no length has no direction, so it finds nothing, even where the sphere
        // already overlaps something.
        if (end == origin || collider->IsTrigger() || !layers.Contains(collider->sceneObject()->GetLayer())) {
            continue;
        }
        // The callback keeps the smallest fraction over all colliders, so only a nearer hit
        // replaces the last; at equal distance the earlier collider stays. A fraction of 0.25 over
        // 8 units is a distance of 2.
        const float before = nearest.m_closestHitFraction;
        btCollisionWorld::objectQuerySingle(
            &sphere, ToBullet(origin, NO_ROTATION), ToBullet(end, NO_ROTATION), collider->m_actor, &collider->Shape(),
            ToBullet(collider->WorldCenter(), collider->transform()->Rotation()), nearest, 0);
        if (nearest.m_closestHitFraction < before) {
            hit = {collider, FromBullet(nearest.m_hitPointWorld), FromBullet(nearest.m_hitNormalWorld),
                   nearest.m_closestHitFraction * maxDistance};
        }
    }
    return hit;
}

void InstallPhysics() {
    Types::Register<Rigidbody, BoxCollider, SphereCollider, CapsuleCollider, ConvexCollider, HingeJoint, BallJoint>();
    Frame::On(Phase::BeforeFixedStep) += [] { PhysicsWorld::Get().Show(1); };
    Frame::On(Phase::Physics) += [] { PhysicsWorld::Get().Step(Time::FixedStep()); };
    Frame::On(Phase::AfterFixedSteps) += [] { PhysicsWorld::Get().Show(Time::StepFraction()); };
}

} // namespace Tovemark::Engine
