/*
 * Keeps one Bullet body and one scene transform in agreement. Changes to the colliders only mark
 * the actor stale; BeginStep then takes over a written pose, rebuilds or moves the body, and turns
 * pending pushes into impulses. After the solver has run, EndStep reads the pose back, and Show
 * writes a blend of the last two poses to the transform. Bullet places a body by its centre of
 * mass, while the poses here are those of the transform's origin, so the offset is added or taken
 * off at each crossing.
 */
#include "engine/physics/Actor.h"

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace Tovemark::Engine {
namespace {

constexpr float PLACEMENT_TOLERANCE = 1e-3f;
/// A kinematic body that jumps faster than this has been put somewhere else, and does not fling what it touches.
constexpr float FASTEST_PUSH = 100;
constexpr float SLEEP_BELOW_SPEED = 0.08f;
constexpr float SLEEP_BELOW_SPIN = 0.15f;

bool SameRotation(Quat a, Quat b) {
    // A quaternion and its negative are the same rotation, hence the abs. The dot is the cosine of
    // half the angle between the two, so about 0.16 degrees still passes.
    return std::abs(glm::dot(a, b)) > 1 - 1e-6f;
}

bool operator==(const Pose& a, const Pose& b) {
    return a.position == b.position && a.rotation == b.rotation;
}

Vec3 HalfSize(const btCollisionShape& shape) {
    btVector3 min;
    btVector3 max;
    shape.getAabb(btTransform::getIdentity(), min, max);
    return FromBullet(max - min) / 2.f;
}

/// The solver wants the share of speed that is lost in a second.
float LossPerSecond(float rate) {
    // Bullet scales speed by (1 - loss)^step, which this makes exp(-rate * step). A rate of 1
    // loses about 0.63 in a second.
    return 1 - std::exp(-rate);
}

} // namespace

// Starts without mass or shape; the first Rebuild supplies both. The gravity flag stops Bullet
// from replacing the gravity set in ApplySettings when the body is added.
Actor::Actor(Component& owner, Rigidbody* body) : btRigidBody(0, nullptr, nullptr), m_owner(owner), m_body(body) {
    setUserPointer(this);
    setFlags(getFlags() | BT_DISABLE_WORLD_GRAVITY);
    setSleepingThresholds(SLEEP_BELOW_SPEED, SLEEP_BELOW_SPIN);
}

Actor::~Actor() {
    Leave();
}

bool Actor::CollidesWith(const Actor& other) const {
    return (IsDynamic() || other.IsDynamic()) && (m_excludedLayers & other.m_layers) == 0 &&
           (other.m_excludedLayers & m_layers) == 0;
}

void Actor::Enter() {
    const Transform& transform = *m_owner.transform();
    m_pose = m_previousPose = m_shownPose = {transform.Position(), transform.Rotation()};
    m_shownRevision = transform.Revision();
    m_shownFraction = 1;
    m_entered = m_stale = true;
    PhysicsWorld::Get().Add(*this);
}

void Actor::Leave() {
    if (std::exchange(m_entered, false)) {
        Withdraw();
        PhysicsWorld::Get().Remove(*this);
    }
}

void Actor::Add(Collider& collider) {
    m_colliders.push_back(&collider);
    Invalidate();
}

void Actor::Remove(Collider& collider) {
    std::erase(m_colliders, &collider);
    // The body may go on using these shapes until the rebuild, so the pieces stay and only forget
    // their collider, for which Part then gives null.
    for (Piece& piece : m_pieces) {
        piece.collider = piece.collider == &collider ? nullptr : piece.collider;
    }
    Invalidate();
}

void Actor::CheckPlacement(Collider& collider) {
    const auto piece = std::ranges::find(m_pieces, &collider, &Piece::collider);
    if (m_stale || piece == m_pieces.end()) {
        return;
    }
    // Shape() makes a new object when the scale has changed, so another pointer means another
    // size. On the owner's own object the offset depends only on centre and scale, so the pose
    // needs no test there.
    m_stale = &collider.Shape() != piece->shape.get();
    if (collider.sceneObject() != m_owner.sceneObject()) {
        const Pose now = RelativePose(collider);
        m_stale |= glm::distance(now.position, piece->pose.position) > PLACEMENT_TOLERANCE ||
                   !SameRotation(now.rotation, piece->pose.rotation);
    }
}

Collider* Actor::Part(int index) const {
    // The compound gets its children in the order of the pieces, so the indices agree. For a lone
    // shape Bullet reports -1, which is clamped to 0.
    return m_pieces.empty() ? nullptr : m_pieces[std::clamp<int>(index, 0, std::ssize(m_pieces) - 1)].collider;
}

Vec3 Actor::FreeAxes(RigidbodyConstraints x) const {
    // Dividing by the first flag of a group moves its three locks down to bits 0 to 2. A quotient
    // of 5 locks the first and third axes and gives (0, 1, 0).
    const int locks = m_body ? static_cast<int>(m_body->m_constraints) / static_cast<int>(x) : 0;
    return {!(locks & 1), !(locks & 2), !(locks & 4)};
}

void Actor::Halt() {
    setLinearVelocity({0, 0, 0});
    setAngularVelocity({0, 0, 0});
    m_pending = {};
}

void Actor::BeginStep(float step) {
    const btTransform before = getWorldTransform();
    const bool moved = TakeWrittenPose();
    if (m_stale) {
        Rebuild();
    } else if (moved) {
        MoveSolverBody();
        if (!IsDynamic()) {
            FollowTransform(before, step);
        }
    } else if (!IsDynamic() && isActive()) {
        // A kinematic body that has stopped must lose the speed of its last move, or it would go
        // on pushing what it touches.
        Halt();
        forceActivationState(ISLAND_SLEEPING);
    }
    m_previousPose = m_pose;
    ApplyPushes(step);
    // Taken after the pushes and before the solver, so that contacts can report the speed at which
    // the two sides met.
    m_velocityBeforeStep = FromBullet(getLinearVelocity());
}

int Actor::SubstepsNeeded(float step) const {
    if (!IsDynamic() || !m_body->m_isContinuous) {
        return 1;
    }
    const btVector3 travel = getLinearVelocity() * step;
    // At a speed of 60, a step of 0.02 s covers 1.2; with a thinnest half size of 0.25 that is
    // 4.8, so 5 pieces. The cap keeps the result at 1001 or less.
    const int needed = static_cast<int>(std::min(travel.length() / m_thinnestHalfSize, 1000.f)) + 1;
    if (needed == 1) {
        return 1;
    }
    btVector3 min;
    btVector3 max;
    getCollisionShape()->calculateTemporalAabb(getWorldTransform(), getLinearVelocity(), getAngularVelocity(), step,
                                               min, max);
    bool obstructed = false;
    PhysicsWorld::Get().ForEachActorIn(min, max,
                                       [&](Actor& other) { obstructed |= &other != this && CollidesWith(other); });
    return obstructed ? needed : 1;
}

void Actor::EndStep() {
    if (!IsDynamic() || !isActive()) {
        return;
    }
    if (const float spin = getAngularVelocity().length(); spin > m_body->m_maxAngularVelocity) {
        setAngularVelocity(getAngularVelocity() * (m_body->m_maxAngularVelocity / spin));
    }
    // The solver keeps a matrix, which forgets the quaternion's sign.
    const Quat rotation = FromBullet(getOrientation());
    m_pose.rotation = glm::dot(rotation, m_pose.rotation) < 0 ? -rotation : rotation;
    m_pose.position = FromBullet(getCenterOfMassPosition()) - m_pose.rotation * m_centerOfMass;
    m_shownFraction.reset();
}

void Actor::BeginShowing() {
    // A stale body is left alone here, as the next BeginStep rebuilds it at the new pose.
    if (IsDynamic() && TakeWrittenPose() && !m_stale) {
        MoveSolverBody();
    }
}

bool Actor::Show(float fraction) {
    Transform& transform = *m_owner.transform();
    fraction = m_pose == m_previousPose ? 1 : fraction;
    if (!IsDynamic() || (fraction == m_shownFraction && transform.Revision() == m_shownRevision)) {
        return false;
    }
    Pose pose = m_pose;
    if (fraction < 1) {
        pose = {LerpUnclamped(m_previousPose.position, m_pose.position, fraction),
                glm::normalize(glm::lerp(m_previousPose.rotation, m_pose.rotation, fraction))};
    }
    transform.SetPositionAndRotation(pose.position, pose.rotation);
    // Read back instead of copied from `pose`: TakeWrittenPose compares exactly, and a transform
    // need not return the very same numbers.
    m_shownPose = {transform.Position(), transform.Rotation()};
    m_shownRevision = transform.Revision();
    m_shownFraction = fraction;
    return true;
}

bool Actor::TakeWrittenPose() {
    const Transform& transform = *m_owner.transform();
    if (std::exchange(m_shownRevision, transform.Revision()) == m_shownRevision) {
        return false;
    }
    // Position and rotation apart, so that turning a flying body does not pull it back to where it was last shown.
    const Pose before = std::exchange(m_shownPose, {transform.Position(), transform.Rotation()});
    if (m_shownPose.position != before.position) {
        // Both ends of the blend move, so Show does not slide the body over from its old place.
        m_pose.position = m_previousPose.position = m_shownPose.position;
    }
    if (m_shownPose.rotation != before.rotation) {
        m_pose.rotation = m_previousPose.rotation = m_shownPose.rotation;
    }
    return !(m_shownPose == before);
}

void Actor::Rebuild() {
    // The order matters: Bullet wants a body out of the world while its mass and shape change, the
    // inertia is worked out from the shape, and the pose needs the new centre of mass.
    Withdraw();
    BuildShape();
    ApplySettings();
    MoveSolverBody();
    PhysicsWorld::Get().Solver().addRigidBody(this);
    forceActivationState(IsDynamic() ? ACTIVE_TAG : ISLAND_SLEEPING);
    setDeactivationTime(0);
    PhysicsWorld::Get().WakeAround(*this);
    m_stale = false;
}

void Actor::BuildShape() {
    m_pieces.clear();
    m_layers = 0;
    m_thinnestHalfSize = 1;
    Vec4 moment(0);
    for (Collider* collider : m_colliders) {
        if (!collider->IsTrigger()) {
            const Vec3 half = HalfSize(collider->Shape());
            m_pieces.push_back({collider, collider->m_shape, RelativePose(*collider)});
            // Each piece weighs as much as its bounding box; the missing factor 8 cancels out.
            // Cubes with half sizes 0.5 at x = 0 and 1 at x = 3 weigh 0.125 and 1, which puts the
            // centre at 3 / 1.125 = 2.67.
            moment += Vec4(m_pieces.back().pose.position, 1) * (half.x * half.y * half.z);
            m_thinnestHalfSize = std::min({m_thinnestHalfSize, half.x, half.y, half.z});
            m_layers |= collider->sceneObject()->GetLayer().Mask();
        }
    }
    m_centerOfMass = moment.w > 0 ? Vec3(moment) / moment.w : Vec3(0);
    if (m_body && m_body->m_centerOfMass) {
        m_centerOfMass = *m_body->m_centerOfMass * m_owner.transform()->WorldScale();
    }

    if (m_pieces.empty()) {
        // Nothing to touch, but it still has the inertia of a small ball.
        m_composite = std::make_unique<btSphereShape>(0.5f);
    } else if (const Pose& only = m_pieces.front().pose;
               m_pieces.size() == 1 && SameRotation(only.rotation, NO_ROTATION) &&
               glm::distance(only.position, m_centerOfMass) < PLACEMENT_TOLERANCE) {
        m_composite.reset();
    } else {
        auto compound = std::make_unique<btCompoundShape>();
        for (const Piece& piece : m_pieces) {
            // Bullet takes the body's origin for its centre of mass, so the children are placed
            // from there. The compound does not own them; `m_pieces` keeps them alive.
            compound->addChildShape(ToBullet(piece.pose.position - m_centerOfMass, piece.pose.rotation),
                                    piece.shape.get());
        }
        m_composite = std::move(compound);
    }
    setCollisionShape(m_composite ? m_composite.get() : m_pieces.front().shape.get());
}

void Actor::ApplySettings() {
    // Bullet takes a mass of 0 for a body that cannot be moved, so a dynamic one never gets less
    // than the smallest mass.
    const float mass = IsDynamic() ? std::max(m_body->m_mass, SMALLEST_MASS) : 0;
    btVector3 inertia(0, 0, 0);
    getCollisionShape()->calculateLocalInertia(mass, inertia);
    setMassProps(mass, inertia);
    // Must follow setMassProps, which marks a massless body as static; this puts the kinematic
    // flag in place of that mark.
    setCollisionFlags((IsDynamic() ? 0 : CF_KINEMATIC_OBJECT) | (m_pieces.empty() ? CF_NO_CONTACT_RESPONSE : 0));
    if (!m_pieces.empty()) {
        // The solver multiplies the two sides' values.
        setFriction(std::sqrt(m_pieces.front().collider->m_friction));
        setRestitution(m_pieces.front().collider->m_bounciness);
    }
    if (!m_body) {
        return;
    }
    setGravity(ToBullet(m_body->m_useGravity ? Physics::GRAVITY : Vec3(0)));
    setDamping(LossPerSecond(m_body->m_linearDamping), LossPerSecond(m_body->m_angularDamping));
    setLinearFactor(ToBullet(FreeAxes(RigidbodyConstraints::FreezePositionX)));
    setAngularFactor(ToBullet(FreeAxes(RigidbodyConstraints::FreezeRotationX)));
    // The factors hold back only new impulses, so speed along an axis that has just been locked is
    // removed here.
    setLinearVelocity(getLinearVelocity() * getLinearFactor());
    setAngularVelocity(getAngularVelocity() * getAngularFactor());
    m_excludedLayers = 0;
    for (const Layer layer : m_body->m_excludeLayers) {
        m_excludedLayers |= layer.Mask();
    }
}

void Actor::Withdraw() {
    if (IsInSolver()) {
        PhysicsWorld::Get().Withdraw(*this);
    }
}

void Actor::MoveSolverBody() {
    if (IsInSolver()) {
        PhysicsWorld::Get().WakeAround(*this);
    }
    const btTransform pose = ToBullet(m_pose.position + m_pose.rotation * m_centerOfMass, m_pose.rotation);
    setWorldTransform(pose);
    setInterpolationWorldTransform(pose);
    updateInertiaTensor();
    if (IsInSolver()) {
        activate(true);
        PhysicsWorld::Get().Solver().updateSingleAabb(this);
    }
}

void Actor::FollowTransform(const btTransform& before, float step) {
    btVector3 linear;
    btVector3 angular;
    btTransformUtil::calculateVelocity(before, getWorldTransform(), step, linear, angular);
    // Its velocity is what lets a kinematic body push others. A jump of 3 in 0.02 s would be a
    // speed of 150, which is above FASTEST_PUSH, so it stays at zero.
    Halt();
    if (m_body && linear.length() < FASTEST_PUSH) {
        setLinearVelocity(linear);
        setAngularVelocity(angular);
    }
}

void Actor::ApplyPushes(float step) {
    // Taken out even when the body is not dynamic, so a push counts for one step only. A force of
    // 10 over 0.02 s becomes an impulse of 0.2. Without any push the body is not activated and can
    // stay asleep.
    const Pushes pushes = std::exchange(m_pending, {});
    const Vec3 torqueImpulse = pushes.torque * step + pushes.torqueImpulse;
    if (IsDynamic() && (pushes.force != Vec3(0) || torqueImpulse != Vec3(0))) {
        activate();
        applyCentralImpulse(ToBullet(pushes.force * step));
        applyTorqueImpulse(ToBullet(torqueImpulse));
    }
}

Pose Actor::RelativePose(const Collider& collider) const {
    const Transform& own = *m_owner.transform();
    if (collider.transform() == &own) {
        return {collider.m_center * own.WorldScale(), NO_ROTATION};
    }
    const Quat inverse = glm::conjugate(own.Rotation());
    return {inverse * (collider.WorldCenter() - own.Position()), inverse * collider.transform()->Rotation()};
}

} // namespace Tovemark::Engine
