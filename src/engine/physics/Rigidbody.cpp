/*
 * Holds a body's settings and hands its motion to the Actor it owns. Velocities and linear
 * impulses reach the actor at once, while forces, torques and torque impulses add up in its
 * pending loads. Activation and deactivation also deal out the colliders below anew.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Actor.h"
#include "engine/physics/PhysicsWorld.h"

namespace Tovemark::Engine {

void Rigidbody::Describe(Type<Rigidbody>& type) {
    type.Field("mass", &Rigidbody::m_mass)
        .Field("linearDamping", &Rigidbody::m_linearDamping)
        .Field("angularDamping", &Rigidbody::m_angularDamping)
        .Field("maxAngularVelocity", &Rigidbody::m_maxAngularVelocity)
        .Field("useGravity", &Rigidbody::m_useGravity)
        .Field("isKinematic", &Rigidbody::m_isKinematic)
        .Field("isContinuous", &Rigidbody::m_isContinuous)
        .Field("constraints", &Rigidbody::m_constraints)
        .Field("centerOfMass", &Rigidbody::m_centerOfMass)
        .Field("excludeLayers", &Rigidbody::m_excludeLayers);
}

// The actor lives as long as the component, active or not, so the methods use it unchecked.
Rigidbody::Rigidbody() : m_actor(std::make_unique<Actor>(*this, this)) {}

Rigidbody::~Rigidbody() = default;

void Rigidbody::SetIsKinematic(bool isKinematic) {
    if (m_isKinematic != isKinematic) {
        Change(m_isKinematic, isKinematic);
        m_actor->Halt();
    }
}

Vec3 Rigidbody::LinearVelocity() const {
    return m_isKinematic ? Vec3(0) : FromBullet(m_actor->getLinearVelocity());
}

void Rigidbody::SetLinearVelocity(Vec3 velocity) {
    if (!m_isKinematic) {
        m_actor->setLinearVelocity(ToBullet(velocity * m_actor->FreeAxes(RigidbodyConstraints::FreezePositionX)));
        m_actor->activate();
    }
}

Vec3 Rigidbody::AngularVelocity() const {
    return m_isKinematic ? Vec3(0) : FromBullet(m_actor->getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
    if (!m_isKinematic) {
        m_actor->setAngularVelocity(ToBullet(velocity * m_actor->FreeAxes(RigidbodyConstraints::FreezeRotationX)));
        // The new spin replaces what was asked for before, so torque impulses still waiting are
        // dropped. Those added afterwards count.
        m_actor->Pending().torqueImpulse = Vec3(0);
        m_actor->activate();
    }
}

Vec3 Rigidbody::WorldCenterOfMass() const {
    // The offset is rotated but not scaled here.
    return transform()->Position() + transform()->Rotation() * m_actor->CenterOfMass();
}

void Rigidbody::AddForce(Vec3 force) {
    m_actor->Pending().force += force;
}

void Rigidbody::AddTorque(Vec3 torque) {
    m_actor->Pending().torque += torque;
}

// Changes the velocity at once: an impulse of 6 on a mass of 2 adds 3. The lower bound keeps a
// mass of zero from dividing. Going through the setter wakes the body, respects frozen axes and
// leaves a kinematic body alone.
void Rigidbody::AddImpulse(Vec3 impulse) {
    SetLinearVelocity(LinearVelocity() + impulse / std::max(m_mass, Actor::SMALLEST_MASS));
}

void Rigidbody::AddTorqueImpulse(Vec3 impulse) {
    // It waits for the step, because the inertia is not known until the colliders have joined.
    m_actor->Pending().torqueImpulse += impulse;
}

bool Rigidbody::IsSleeping() const {
    return !m_actor->isActive();
}

void Rigidbody::OnActivate() {
    m_actor->Enter();
    RegroupColliders();
}

void Rigidbody::OnDeactivate() {
    m_actor->Leave();
    m_actor->Halt();
    // This comes last, so that the colliders are shared out after the body has left.
    RegroupColliders();
}

void Rigidbody::RegroupColliders() {
    PhysicsWorld::Regroup(*sceneObject());
}

void Rigidbody::Invalidate() {
    m_actor->Invalidate();
}

} // namespace Tovemark::Engine
