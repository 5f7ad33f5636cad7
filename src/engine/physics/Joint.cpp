/*
 * Ties an object's body to another body, or to a place in its parent, through a Bullet constraint
 * that is made late and thrown away freely. Activation records the rest frame and lists the joint
 * in PhysicsWorld, which calls BeginStep before each substep. That connects the joint if it can,
 * carries the anchor along, sets the breaking point and lets the subclass drive its motor. Release
 * undoes only the solver's part, so a joint whose actor was withdrawn connects again later from
 * the same rest frame.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Destruction.h"

namespace Tovemark::Engine {
namespace {

/// A world frame as the solver wants it: relative to the body's centre of mass.
btTransform InActor(const Actor& actor, const Pose& frame) {
    const Transform& transform = *actor.Owner().transform();
    // The rotation is the object's own but the origin is the centre of mass, so a frame exactly
    // there gets a zero offset.
    return ToBullet(actor.Body()->WorldCenterOfMass(), transform.Rotation())
        .inverseTimes(ToBullet(frame.position, frame.rotation));
}

} // namespace

void Joint::Describe(Type<Joint>& type) {
    type.Field("connectedBody", &Joint::m_connectedBody)
        .Field("anchor", &Joint::m_anchor)
        .Field("axis", &Joint::m_axis)
        .Field("breakForce", &Joint::m_breakForce);
}

Joint::Joint() = default;

Joint::~Joint() = default;

// The rest frame is taken once. Switching the joint off, moving the object and switching it on
// again therefore pulls it back to the first pose.
void Joint::OnActivate() {
    if (!m_restFrame) {
        m_holder = m_connectedBody ? m_connectedBody->transform() : transform()->Parent().Get();
        const Pose frame = OwnFrame();
        // The conjugate of a unit quaternion is its inverse, so OtherFrame gets the same world
        // frame back as long as the holder has not moved.
        m_restFrame = m_holder ? Pose{m_holder->InverseTransformPoint(frame.position),
                                      glm::conjugate(m_holder->Rotation()) * frame.rotation}
                               : frame;
    }
    PhysicsWorld::Get().Joints().push_back(this);
}

void Joint::OnDeactivate() {
    Release();
    std::erase(PhysicsWorld::Get().Joints(), this);
}

void Joint::BeginStep(float step) {
    if (m_broken) {
        return;
    }
    // Bullet disables a constraint whose impulse exceeded the threshold, so a break is noticed at
    // the start of the following substep. The flag keeps later calls from connecting the joint
    // anew.
    if (m_breakForce <= 0 || (m_constraint && !m_constraint->isEnabled())) {
        m_broken = true;
        Release();
        Destroy(this);
        return;
    }
    if (!m_constraint) {
        Connect();
    }
    if (m_constraint) {
        MoveAnchorBody();
        // Bullet compares impulses, so the force is multiplied by the substep: 600 over 0.01 s
        // allows 6. Substeps vary in length, hence the update each time. The minimum turns an
        // infinite force into Bullet's largest finite number.
        m_constraint->setBreakingImpulseThreshold(std::min(m_breakForce * step, SIMD_INFINITY));
        Drive(*m_constraint, step);
    }
}

void Joint::Connect() {
    m_body = m_body ? m_body : GetComponent<Rigidbody>();
    Actor* own = m_body ? m_body->m_actor.get() : nullptr;
    Actor* other = m_connectedBody ? m_connectedBody->m_actor.get() : nullptr;
    // Both ends must be in the solver and at least one must be dynamic. Otherwise nothing is made
    // and BeginStep tries again in the next substep.
    if (!own || !own->IsInSolver() || m_holder.IsExpired() || m_connectedBody.IsExpired() ||
        (other && !other->IsInSolver()) || !(own->IsDynamic() || (other && other->IsDynamic()))) {
        return;
    }
    if (other) {
        m_constraint = MakeConstraint(*own, *other, InActor(*own, OwnFrame()), InActor(*other, OtherFrame()));
    } else {
        // With mass 0 this body is immovable to the solver. It is not added to the world and
        // serves only as the constraint's second end. As it stands at the joint's frame itself,
        // its local frame is the identity.
        m_anchorBody = std::make_unique<btRigidBody>(0, nullptr, nullptr);
        MoveAnchorBody();
        m_constraint = MakeConstraint(*own, *m_anchorBody, InActor(*own, OwnFrame()), btTransform::getIdentity());
    }
    // The second argument turns off collisions between the two tied bodies, which often overlap at
    // the joint.
    PhysicsWorld::Get().Solver().addConstraint(m_constraint.get(), true);
}

void Joint::MoveAnchorBody() {
    if (m_anchorBody && !m_holder.IsExpired()) {
        const Pose frame = OtherFrame();
        m_anchorBody->setWorldTransform(ToBullet(frame.position, frame.rotation));
    }
}

// Both bodies are woken first, since a sleeping one would stay hanging where the joint held it.
// The constraint refers to the anchor body and so must go before it.
void Joint::Release() {
    if (m_constraint) {
        m_constraint->getRigidBodyA().activate();
        m_constraint->getRigidBodyB().activate();
        PhysicsWorld::Get().Solver().removeConstraint(m_constraint.get());
        m_constraint.reset();
        m_anchorBody.reset();
    }
}

// PhysicsWorld calls this before it removes an actor, because the constraint keeps references to
// its two bodies.
void Joint::ReleaseIfHolding(const Actor& actor) {
    if (m_constraint && (&m_constraint->getRigidBodyA() == &actor || &m_constraint->getRigidBodyB() == &actor)) {
        Release();
    }
}

Pose Joint::OwnFrame() const {
    return {transform()->TransformPoint(m_anchor), transform()->Rotation() * FromToRotation(Axis::FORWARD, m_axis)};
}

// Where the joint's frame should be now. The solver works to close the gap between this and
// OwnFrame.
Pose Joint::OtherFrame() const {
    return m_holder
               ? Pose{m_holder->TransformPoint(m_restFrame->position), m_holder->Rotation() * m_restFrame->rotation}
               : *m_restFrame;
}

void HingeJoint::Describe(Type<HingeJoint>& type) {
    type.Base<Joint>()
        .Field("limits", &HingeJoint::m_limits)
        .Field("useSpring", &HingeJoint::m_useSpring)
        .Field("spring", &HingeJoint::m_spring)
        .Field("damper", &HingeJoint::m_damper)
        .Field("targetAngle", &HingeJoint::m_targetAngle);
}

std::unique_ptr<btTypedConstraint> HingeJoint::MakeConstraint(btRigidBody& own, btRigidBody& other,
                                                              const btTransform& inOwn,
                                                              const btTransform& inOther) const {
    auto hinge = std::make_unique<btHingeConstraint>(own, other, inOwn, inOther);
    if (m_limits) {
        hinge->setLimit(glm::radians(m_limits->x), glm::radians(m_limits->y));
    }
    return hinge;
}

// With e the error and w the spin at the end of the step, the torque is spring * (e - w * step) -
// damper * w, which is spring * e - resistance * w. The motor heads for the w at which that is
// zero. For spring 10, damper 1, step 0.02, error 0.5 and no spin, resistance is 1.2, the target
// 4.17 radians a second and the largest impulse 0.1.
void HingeJoint::Drive(btTypedConstraint& constraint, float step) {
    // The spring is a motor that heads for the target with the spring's own torque as its limit. Solved together with
    // the contacts, it stays stable however stiff it is.
    auto& hinge = static_cast<btHingeConstraint&>(constraint);
    const btRigidBody& own = hinge.getRigidBodyA();
    const btVector3 axis = own.getWorldTransform().getBasis() * hinge.getAFrame().getBasis().getColumn(2);
    const float spin = axis.dot(own.getAngularVelocity() - hinge.getRigidBodyB().getAngularVelocity());
    const float error = glm::radians(m_targetAngle) - hinge.getHingeAngle();
    const float resistance = m_damper + m_spring * step;
    const float torque = m_spring * error - resistance * spin;
    // Without spring and damper the resistance is 0; the motor is then off and the division is
    // avoided.
    hinge.enableAngularMotor(m_useSpring && resistance > 0, resistance > 0 ? m_spring * error / resistance : 0,
                             std::abs(torque) * step);
}

void BallJoint::Describe(Type<BallJoint>& type) {
    type.Base<Joint>().Field("swingLimit", &BallJoint::m_swingLimit).Field("twistLimit", &BallJoint::m_twistLimit);
}

std::unique_ptr<btTypedConstraint> BallJoint::MakeConstraint(btRigidBody& own, btRigidBody& other,
                                                             const btTransform& inOwn,
                                                             const btTransform& inOther) const {
    // Motors that hold still with a little force stand for the joint's friction, which lets a fallen figure settle.
    constexpr float FRICTION_PER_KILOGRAM = 0.1f;
    // The second of the constraint's three angles is only unambiguous within 90 degrees either
    // way, so a swing limit of 120 becomes 85.
    constexpr float WIDEST_SWING = 85;
    auto joint = std::make_unique<btGeneric6DofSpring2Constraint>(own, other, inOwn, inOther);
    const float swing = std::min(m_swingLimit, WIDEST_SWING);
    // The frames have z along the axis: x and y are swing, z is twist. The linear axes keep
    // Bullet's default of being locked, which holds the ball in its socket.
    const btVector3 limits = ToBullet(glm::radians(Vec3(swing, swing, m_twistLimit)));
    joint->setAngularLowerLimit(-limits);
    joint->setAngularUpperLimit(limits);
    // Axes 0 to 2 are linear, 3 to 5 angular. The motors' target speed stays at its default of
    // zero.
    for (const int angularAxis : {3, 4, 5}) {
        joint->enableMotor(angularAxis, true);
        joint->setMaxMotorForce(angularAxis, FRICTION_PER_KILOGRAM * own.getMass());
    }
    return joint;
}

} // namespace Tovemark::Engine
