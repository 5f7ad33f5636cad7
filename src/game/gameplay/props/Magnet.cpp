/*
 * Pulls magnetic bodies in and holds those that touch the core. MagnetField pushes a body on each
 * trigger step while its core attracts; once the body hits the core, MagnetCore makes it kinematic
 * and attaches it. Being kinematic is the shared sign of a held body: the field leaves it alone
 * and the core does not catch it twice. Switching adhesion off makes the held bodies dynamic
 * again, and the field can act on them once more.
 */
#include "game/gameplay/props/Magnet.h"

#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace Tovemark::Games::Brantlow::Game {

void MagnetCore::Describe(Type<MagnetCore>& type) {
    type.Field("m_MagnetMode", &MagnetCore::m_MagnetMode).Field("m_Offset", &MagnetCore::m_Offset);
}

// The mode is stored first because the update reads it. Going from Full (3) to Attraction (1) lets
// everything go; going to Adhesion (2) keeps it.
void MagnetCore::SetMagnetMode(Game::MagnetMode mode) {
    m_MagnetMode = mode;
    OnMagnetModeUpdated();
}

void MagnetCore::OnCollisionEnter(const Collision& collision) {
    const Ref<Rigidbody> body = collision.rigidbody;
    const Ref<IMagnetable> magnetable = body ? body->GetComponent<IMagnetable>() : nullptr;
    if (IsAdhering() && magnetable && magnetable->IsMagnetic() && !body->IsKinematic()) {
        // A pooled shoe comes back, and is then caught afresh.
        std::erase(m_stickingObjects, body->sceneObject());
        m_stickingObjects.emplace_back(body->sceneObject());
        body->SetIsKinematic(true);
        magnetable->AttachToMagnet(transform());
    }
}

void MagnetCore::OnMagnetModeUpdated() {
    if (IsAdhering()) {
        return;
    }
    // The list is emptied before the release calls run, so they find the core already holding
    // nothing. Objects destroyed while stuck are empty references and are skipped.
    for (const Ref<SceneObject>& object : std::exchange(m_stickingObjects, {})) {
        if (const Ref<Rigidbody> body = object ? object->GetComponent<Rigidbody>() : nullptr) {
            body->SetIsKinematic(false);
        }
        if (const Ref<IMagnetable> magnetable = object ? object->GetComponent<IMagnetable>() : nullptr) {
            magnetable->ReleaseFromMagnet();
        }
    }
}

void MagnetField::Describe(Type<MagnetField>& type) {
    type.Field("m_Force", &MagnetField::m_Force)
        .Field("m_Charge", &MagnetField::m_Charge)
        .Field("m_AccellerateWithDistance", &MagnetField::m_AccellerateWithDistance)
        .Field("m_Scale", &MagnetField::m_Scale)
        .Field("m_Core", &MagnetField::m_Core);
}

void MagnetField::OnTriggerStay(Collider& other) {
    const Ref<Rigidbody> body = other.AttachedRigidbody();
    if (!IsAttracting() || !body || body->IsKinematic()) {
        return;
    }
    // One lookup serves both cases: a new body gets an empty entry, filled just below, so the
    // component search runs once for each object. Whether it is magnetic is still asked every
    // time.
    const auto [known, isNew] = m_magnetables.try_emplace(body->sceneObject()->InstanceId());
    if (isNew) {
        known->second = body->GetComponent<IMagnetable>();
    }
    if (known->second && known->second->IsMagnetic()) {
        ApplyMagneticForce(other, *known->second);
    }
}

void MagnetField::OnCreate() {
    const Ref<Collider> volume = GetComponent<Collider>();
    if (!volume) {
        Log::Error(this, "ForceField requires a Collider component.");
    } else if (!volume->IsTrigger()) {
        Log::Warning(this, "ForceField collider should be set to 'Is Trigger'. Setting it now.");
        volume->SetIsTrigger(true);
    }
}

// Expects a collider with an attached body, which OnTriggerStay has checked. Direction and
// distance are taken from the collider's own transform, while the impulse goes to the body.
void MagnetField::ApplyMagneticForce(const Collider& collider, IMagnetable& magnetable) const {
    const Vec3 toCore = CorePosition() - collider.transform()->Position();
    // With a force of 1 and a scale of 0.2, a distance of 5 gives 1 * 5 * 0.2 = 1, and a distance
    // of 10 gives 2.
    const float strength = m_AccellerateWithDistance ? m_Force * glm::length(toCore) * m_Scale : m_Force;
    const Vec3 force = Normalized(toCore) * (ORM::IsAttracting(magnetable.Charge(), m_Charge) ? strength : -strength);
    collider.AttachedRigidbody()->AddImpulse(force);
    magnetable.OnMagnetStay(force);
}

} // namespace Tovemark::Games::Brantlow::Game
