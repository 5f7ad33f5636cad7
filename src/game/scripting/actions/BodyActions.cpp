/*
 * Carries out the actions that push bodies, add or remove them, spawn copies and destroy objects.
 * The pushing actions pack their force, torque and spread into a Push and apply it to a body, with
 * FrameOf supplying the rotation where a mode selects one. RigidbodyAction acts directly in
 * Execute, while the others do their work in ExecuteAfterDelay.
 */
#include "game/scripting/actions/BodyActions.h"

#include "engine/scene/Instantiation.h"

namespace Tovemark::Games::Brantlow::Game {
namespace {

// Relative turns the push with the given transform; otherwise the vectors are taken along the
// world's axes.
Quat FrameOf(ActionModeRelativeNoTarget mode, const Transform& local) {
    return mode == ActionModeRelativeNoTarget::Relative ? local.Rotation() : NO_ROTATION;
}

} // namespace

void ImpulseAction::Describe(Type<ImpulseAction>& type) {
    type.Base<GameActionDelay>()
        .Field("m_RelativeMode", &ImpulseAction::m_RelativeMode)
        .Field("m_ActionMode", &ImpulseAction::m_ActionMode)
        .Field("m_Force", &ImpulseAction::m_Force)
        .Field("m_Torque", &ImpulseAction::m_Torque)
        .Field("m_EnableSpread", &ImpulseAction::m_EnableSpread)
        .Field("m_Spread", &ImpulseAction::m_Spread);
}

void ImpulseAction::ExecuteAfterDelay(const TriggerEventArgs&) {
    // Without a body neither the push nor its follow-ups happen.
    if (const Ref<Rigidbody> body = GetComponent<Rigidbody>()) {
        Perform([&] {
            // This has to come before the push, because a kinematic body does not respond to
            // forces.
            SetSimulated(*body, true);
            Push{m_Force, m_Torque, m_EnableSpread, m_Spread, m_ActionMode}.ApplyTo(
                *body, FrameOf(m_RelativeMode, *transform()));
        });
    }
}

void ImpulseAction::Diagnose(Diagnostics& found) const {
    found.ErrorIf(!GetComponent<Rigidbody>(), "Rigidbody component is missing");
    found.WarnIf(m_Force.Magnitude() == 0, "Force is zero - object will not move");
}

void RigidbodyAction::Describe(Type<RigidbodyAction>& type) {
    type.Base<GameAction>()
        .Field("m_ActionMode", &RigidbodyAction::m_ActionMode)
        .Field("m_Target", &RigidbodyAction::m_Target)
        .Field("m_Force", &RigidbodyAction::m_Force)
        .Field("m_Torque", &RigidbodyAction::m_Torque)
        .Field("m_EnableSpread", &RigidbodyAction::m_EnableSpread)
        .Field("m_Spread", &RigidbodyAction::m_Spread);
}

void RigidbodyAction::Execute(const TriggerEventArgs&) {
    if (!m_Target) {
        return;
    }
    RaiseStart();
    Ref<Rigidbody> body = m_Target->GetComponent<Rigidbody>();
    if (m_ActionMode == ActionModeAdd::Add) {
        // An existing body is reused, so running this twice pushes the same body again.
        body = body ? body : m_Target->AddComponent<Rigidbody>();
        SetSimulated(*body, true);
        Push{m_Force, m_Torque, m_EnableSpread, m_Spread}.ApplyTo(*body);
    } else {
        Destroy(body);
    }
    // Removing from a target that had no body ends here: the start was raised, but no completion
    // follows.
    if (body) {
        RaiseComplete();
    }
}

void SpawnAction::Describe(Type<SpawnAction>& type) {
    type.Base<GameActionDelay>()
        .Field("m_ActionMode", &SpawnAction::m_ActionMode)
        .Field("m_Template", &SpawnAction::m_Template)
        .Field("m_SpawnPoint", &SpawnAction::m_SpawnPoint)
        .Field("m_Amount", &SpawnAction::m_Amount)
        .Field("m_DelayBetweenSpawns", &SpawnAction::m_DelayBetweenSpawns)
        .Field("m_RotationOffset", &SpawnAction::m_RotationOffset)
        .Field("m_Force", &SpawnAction::m_Force)
        .Field("m_Torque", &SpawnAction::m_Torque)
        .Field("m_EnableSpread", &SpawnAction::m_EnableSpread)
        .Field("m_Spread", &SpawnAction::m_Spread);
}

void SpawnAction::ExecuteAfterDelay(const TriggerEventArgs&) {
    // With a gap the spawning is spread over time by a routine; with zero or less, all copies
    // appear within this call.
    if (m_DelayBetweenSpawns > 0) {
        RaiseStart();
        CompleteAfter(SpawnOneByOne());
        return;
    }
    Perform([this] {
        for (int i = 0; i < m_Amount; ++i) {
            Spawn();
        }
    });
}

void SpawnAction::Diagnose(Diagnostics& found) const {
    found.ErrorIf(!m_Template, "Template is not set");
    found.ErrorIf(!m_SpawnPoint, "Spawn Point is not set");
    found.ErrorIf(m_Amount <= 0, "Amount must be greater than 0");
    found.WarnIf(m_Template && !m_Template->GetComponent<Rigidbody>() && m_Force.Magnitude() + m_Torque.Magnitude() > 0,
                 "The template has no Rigidbody - force and torque will not be applied");
}

Routine SpawnAction::SpawnOneByOne() {
    for (int i = 0; i < m_Amount; ++i) {
        Spawn();
        // The wait also follows the last copy: three copies with a gap of 0.5 appear at 0, 0.5 and
        // 1.0 seconds, and the routine ends at 1.5.
        co_await Yield::WaitSeconds(m_DelayBetweenSpawns);
    }
}

void SpawnAction::Spawn() const {
    // The offset is added angle by angle, not composed as a rotation: a spawn point at (0, 90, 0)
    // with offset (0, 45, 0) gives (0, 135, 0).
    const Pose pose{m_SpawnPoint->Position(), FromEuler(m_SpawnPoint->EulerAngles() + m_RotationOffset)};
    const Ref<SceneObject> copy = Instantiate(*m_Template, LevelRoot(), pose);
    if (const Ref<Rigidbody> body = copy->GetComponent<Rigidbody>()) {
        // A relative push follows the spawn point's own rotation, without the offset that the copy
        // was turned by.
        Push{m_Force, m_Torque, m_EnableSpread, m_Spread}.ApplyTo(*body, FrameOf(m_ActionMode, *m_SpawnPoint));
    }
}

void DestroyAction::Describe(Type<DestroyAction>& type) {
    type.Base<GameActionDelay>()
        .Field("m_ActionMode", &DestroyAction::m_ActionMode)
        .Field("m_Target", &DestroyAction::m_Target);
}

void DestroyAction::ExecuteAfterDelay(const TriggerEventArgs& args) {
    // Raised first, since the next step may destroy the object this action sits on.
    RaiseStart();
    if (m_ActionMode != ActionModeOther::Source) {
        Destroy(m_ActionMode == ActionModeOther::Self ? sceneObject() : m_Target);
    } else if (const Ref<Projectile> projectile = args.Source().As<Projectile>()) {
        projectile->Destroy();
    } else {
        Destroy(args.Source());
    }
}

} // namespace Tovemark::Games::Brantlow::Game
