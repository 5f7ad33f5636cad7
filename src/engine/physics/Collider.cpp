/*
 * Gives each active collider a Bullet shape and ties it to an actor: that of the nearest body at
 * or above it, or one of its own when there is none. Sync, called before each step, lets it change
 * actors and has the placement within the actor checked. Shapes are made on demand from the world
 * scale and are replaced, not altered, because the actor may still be using the old one.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Actor.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Tovemark::Engine {
namespace {

constexpr float SMALLEST_SCALE = 1e-3f;
constexpr float SMALLEST_HALF_SIZE = 0.005f;

// Keeps the sign and lifts the size to at least 0.001, with 0 counted as positive: (-2, 0, 0.5)
// becomes (-2, 0.001, 0.5).
Vec3 AwayFromZero(Vec3 scale) {
    return glm::mix(Vec3(1), Vec3(-1), glm::lessThan(scale, Vec3(0))) * glm::max(glm::abs(scale), SMALLEST_SCALE);
}

} // namespace

void Collider::Describe(Type<Collider>& type) {
    type.Field("center", &Collider::m_center)
        .Field("isTrigger", &Collider::m_isTrigger)
        .Field("friction", &Collider::m_friction)
        .Field("bounciness", &Collider::m_bounciness);
}

Collider::Collider() = default;

Collider::~Collider() {
    LeaveActor();
}

Ref<Rigidbody> Collider::AttachedRigidbody() const {
    return m_actor ? m_actor->Body() : GetComponentInParent<Rigidbody>().Get();
}

Bounds Collider::WorldBounds() {
    btVector3 min;
    btVector3 max;
    Shape().getAabb(ToBullet(WorldCenter(), transform()->Rotation()), min, max);
    return {FromBullet((min + max) / 2), FromBullet(max - min)};
}

void Collider::SetIsTrigger(bool isTrigger) {
    if (std::exchange(m_isTrigger, isTrigger) != isTrigger && m_actor) {
        // BuildShape leaves triggers out, so the pieces have to be gathered again.
        m_actor->Invalidate();
    }
}

void Collider::OnActivate() {
    PhysicsWorld::Get().Colliders().push_back(this);
    JoinActor();
}

void Collider::OnDeactivate() {
    std::erase(PhysicsWorld::Get().Colliders(), this);
    LeaveActor();
}

const btConvexShape& Collider::Shape() {
    const Vec3 scale = AwayFromZero(transform()->WorldScale());
    // Compared with the scale the shape was made for, not with the last one seen, so slow growth
    // still adds up to a new shape.
    if (!m_shape || glm::distance(scale, m_shapeScale) > 1e-4f * glm::length(scale)) {
        m_shape = MakeShape(scale);
        m_shapeScale = scale;
    }
    return *m_shape;
}

void Collider::Sync() {
    if (std::exchange(m_seenRevision, transform()->Revision()) == m_seenRevision) {
        return;
    }
    // With the body on its own object, a new parent cannot bring a nearer one.
    if (!m_actor->Body() || m_actor->Body()->sceneObject() != sceneObject()) {
        JoinActor();
    }
    m_actor->CheckPlacement(*this);
}

void Collider::JoinActor() {
    Actor* bodyActor = PhysicsWorld::Get().BodyActorAbove(*sceneObject());
    if (m_actor && m_actor == (bodyActor ? bodyActor : m_ownActor.get())) {
        return;
    }
    LeaveActor();
    if (!bodyActor) {
        m_ownActor = std::make_unique<Actor>(*this, nullptr);
        m_ownActor->Enter();
    }
    m_actor = bodyActor ? bodyActor : m_ownActor.get();
    m_actor->Add(*this);
}

void Collider::LeaveActor() {
    if (m_actor) {
        // Has to come before `m_ownActor` is destroyed, as this may be that very actor.
        std::exchange(m_actor, nullptr)->Remove(*this);
    }
    m_ownActor.reset();
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Base<Collider>().Field("size", &BoxCollider::m_size);
}

std::unique_ptr<btConvexShape> BoxCollider::MakeShape(Vec3 scale) const {
    return std::make_unique<btBoxShape>(ToBullet(glm::max(glm::abs(m_size * scale) / 2.f, SMALLEST_HALF_SIZE)));
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Base<Collider>().Field("radius", &SphereCollider::m_radius);
}

std::unique_ptr<btConvexShape> SphereCollider::MakeShape(Vec3 scale) const {
    scale = glm::abs(scale);
    // A sphere cannot be stretched, so the largest axis counts: radius 0.5 at scale (1, 3, 2)
    // gives 1.5.
    return std::make_unique<btSphereShape>(
        std::max(m_radius * std::max({scale.x, scale.y, scale.z}), SMALLEST_HALF_SIZE));
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Base<Collider>()
        .Field("radius", &CapsuleCollider::m_radius)
        .Field("height", &CapsuleCollider::m_height)
        .Field("axis", &CapsuleCollider::m_axis);
}

std::unique_ptr<btConvexShape> CapsuleCollider::MakeShape(Vec3 scale) const {
    scale = glm::abs(scale);
    const int along = static_cast<int>(m_axis);
    const float across = std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    const float radius = std::max(m_radius * across, SMALLEST_HALF_SIZE);
    // Bullet's capsule height leaves out the two caps. Radius 0.5 and height 2 give a shaft of 1;
    // at three times the width the caps alone need 3, so the shaft stops at 0 and a ball is left.
    const float shaft = std::max(0.f, m_height * scale[along] - 2 * radius);
    switch (m_axis) {
    case CapsuleAxis::X: return std::make_unique<btCapsuleShapeX>(radius, shaft);
    case CapsuleAxis::Z: return std::make_unique<btCapsuleShapeZ>(radius, shaft);
    default: return std::make_unique<btCapsuleShape>(radius, shaft);
    }
}

void ConvexCollider::Describe(Type<ConvexCollider>& type) {
    type.Base<Collider>().Field("points", &ConvexCollider::m_points);
}

std::unique_ptr<btConvexShape> ConvexCollider::MakeShape(Vec3 scale) const {
    auto hull = std::make_unique<btConvexHullShape>();
    // The margin lies around the points, so a flat set still has some thickness, and an empty one
    // becomes a ball of radius 0.01.
    hull->setMargin(2 * SMALLEST_HALF_SIZE);
    for (const Vec3& point : m_points.empty() ? std::vector{Vec3(0)} : m_points) {
        hull->addPoint(ToBullet(point * scale));
    }
    return hull;
}

} // namespace Tovemark::Engine
