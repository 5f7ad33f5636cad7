#pragma once

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Instantiation.h"

#include <limits>

class btRigidBody;
class btTransform;
class btTypedConstraint;

namespace Tovemark::Engine {

/// Ties the Rigidbody on its object to another. Without a connected body it is tied to the place where it stands in
/// its parent, and so goes along when that is moved. The pose it has when first activated is its rest pose.
class Joint : public Component {
public:
    static void Describe(Type<Joint>& type);

    Joint();
    ~Joint() override;

    /// A joint that must carry more than this destroys itself; 0 breaks it in the next step.
    float BreakForce() const { return m_breakForce; }
    void SetBreakForce(float force) { m_breakForce = force; }

protected:
    /// The frames lie at the anchor, with z along the axis.
    virtual std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& own, btRigidBody& other,
                                                              const btTransform& inOwn,
                                                              const btTransform& inOther) const = 0;
    virtual void Drive(btTypedConstraint& /*constraint*/, float /*step*/) {}

private:
    friend class PhysicsWorld;

    void OnActivate() override;
    void OnDeactivate() override;

    void BeginStep(float step);
    void Connect();
    void MoveAnchorBody();
    void Release();
    void ReleaseIfHolding(const Actor& actor);
    Pose OwnFrame() const;
    Pose OtherFrame() const;

    Ref<Rigidbody> m_connectedBody;
    Vec3 m_anchor{0};
    Vec3 m_axis = Axis::RIGHT;
    float m_breakForce = std::numeric_limits<float>::infinity();

    Ref<Rigidbody> m_body;
    /// The transform that the other end is fixed in, if any, and the rest frame in its space.
    Ref<Transform> m_holder;
    std::optional<Pose> m_restFrame;
    std::unique_ptr<btRigidBody> m_anchorBody;
    std::unique_ptr<btTypedConstraint> m_constraint;
    bool m_broken = false;
};

/// Turns about one axis. Angles are in degrees from the rest pose.
class HingeJoint : public Joint {
public:
    static void Describe(Type<HingeJoint>& type);

    bool UseSpring() const { return m_useSpring; }
    void SetUseSpring(bool useSpring) { m_useSpring = useSpring; }

private:
    std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& own, btRigidBody& other, const btTransform& inOwn,
                                                      const btTransform& inOther) const override;
    void Drive(btTypedConstraint& constraint, float step) override;

    /// The least and the greatest angle.
    std::optional<Vec2> m_limits;
    bool m_useSpring = false;
    float m_spring = 0;
    float m_damper = 0;
    float m_targetAngle = 0;
};

/// A ball joint for limbs: its axis, which runs along the limb, swings and twists only so far.
class BallJoint : public Joint {
public:
    static void Describe(Type<BallJoint>& type);

private:
    std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& own, btRigidBody& other, const btTransform& inOwn,
                                                      const btTransform& inOther) const override;

    float m_swingLimit = 45;
    float m_twistLimit = 20;
};

} // namespace Tovemark::Engine
