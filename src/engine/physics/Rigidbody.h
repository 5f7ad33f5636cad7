#pragma once

#include "engine/scene/SceneObject.h"

namespace Tovemark::Engine {

class Actor;

/// Locks along and about the world's axes.
NAMED_FLAGS(RigidbodyConstraints, int, None = 0, FreezePositionX = 2, FreezePositionY = 4, FreezePositionZ = 8,
            FreezePosition = 14, FreezeRotationX = 16, FreezeRotationY = 32, FreezeRotationZ = 64, FreezeRotation = 112,
            FreezeAll = 126);

/// Lets physics move an object, with the colliders at and below it as its shape.
///
/// Writing the transform moves the body and keeps its velocity. In OnFixedStep and in contacts the transform holds the
/// true pose; for the rest of the frame it is interpolated between the last two steps.
class Rigidbody : public Component {
public:
    static void Describe(Type<Rigidbody>& type);

    Rigidbody();
    ~Rigidbody() override;

    // Setting a value that is already there changes nothing.
    float Mass() const { return m_mass; }
    void SetMass(float mass) { Change(m_mass, mass); }
    /// The rate at which speed is lost, per second.
    float LinearDamping() const { return m_linearDamping; }
    void SetLinearDamping(float damping) { Change(m_linearDamping, damping); }
    float AngularDamping() const { return m_angularDamping; }
    void SetAngularDamping(float damping) { Change(m_angularDamping, damping); }
    bool UseGravity() const { return m_useGravity; }
    void SetUseGravity(bool useGravity) { Change(m_useGravity, useGravity); }
    RigidbodyConstraints Constraints() const { return m_constraints; }
    void SetConstraints(RigidbodyConstraints constraints) { Change(m_constraints, constraints); }
    /// A kinematic body follows its transform, pushes others and ignores forces.
    bool IsKinematic() const { return m_isKinematic; }
    void SetIsKinematic(bool isKinematic);
    /// A continuous body passes through nothing, however fast it is.
    bool IsContinuous() const { return m_isContinuous; }
    void SetIsContinuous(bool isContinuous) { m_isContinuous = isContinuous; }

    /// At the centre of mass.
    Vec3 LinearVelocity() const;
    void SetLinearVelocity(Vec3 velocity);
    /// In radians a second.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);
    Vec3 WorldCenterOfMass() const;

    // In world space. A force or torque acts for exactly the next step, whenever that comes.
    void AddForce(Vec3 force);
    void AddTorque(Vec3 torque);
    void AddImpulse(Vec3 impulse);
    void AddTorqueImpulse(Vec3 impulse);

    bool IsSleeping() const;

private:
    friend class Actor;
    friend class Joint;

    void OnActivate() override;
    void OnDeactivate() override;
    void RegroupColliders();
    void Invalidate();

    template <class T> void Change(T& field, T value) {
        if (std::exchange(field, value) != value) {
            Invalidate();
        }
    }

    float m_mass = 1;
    float m_linearDamping = 0;
    float m_angularDamping = 0.05f;
    float m_maxAngularVelocity = 7;
    bool m_useGravity = true;
    bool m_isKinematic = false;
    bool m_isContinuous = false;
    RigidbodyConstraints m_constraints = RigidbodyConstraints::None;
    /// In local space; without it, the centre of the colliders' volume.
    std::optional<Vec3> m_centerOfMass;
    /// It passes through colliders on these layers.
    std::vector<Layer> m_excludeLayers;

    std::unique_ptr<Actor> m_actor;
};

} // namespace Tovemark::Engine
