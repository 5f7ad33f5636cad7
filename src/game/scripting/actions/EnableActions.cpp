/*
 * Carries out the actions that switch something on their own object, or a chosen trigger, once the
 * delay has passed. The classes derived from EnableAction read the wanted state from Enables() and
 * make the change inside Perform; ConstraintAction stands apart and has no such mode.
 */
#include "game/scripting/actions/EnableActions.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "game/gameplay/rider/RagdollController.h"
#include "game/scripting/actions/Push.h"

namespace Tovemark::Games::Brantlow::Game {

void EnableAction::ExecuteAfterDelay(const TriggerEventArgs&) {
    // Staying out of Perform is what keeps the follow-ups from running when there is no change.
    if (sceneObject()->ActiveSelf() != Enables()) {
        Perform([this] { sceneObject()->SetActive(Enables()); });
    }
}

void EnableColliderAction::ExecuteAfterDelay(const TriggerEventArgs&) {
    Perform([this] { GetComponent<Collider>()->SetEnabled(Enables()); });
}

void EnableColliderAction::Diagnose(Diagnostics& found) const {
    found.ErrorIf(!GetComponent<Collider>(), "Collider component is missing");
}

void EnableRigidbodyAction::ExecuteAfterDelay(const TriggerEventArgs&) {
    if (const Ref<Rigidbody> body = GetComponent<Rigidbody>()) {
        Perform([&] { SetSimulated(*body, Enables()); });
    }
}

void EnableRigidbodyAction::Diagnose(Diagnostics& found) const {
    found.ErrorIf(!GetComponent<Rigidbody>(), "Rigidbody component is missing");
}

void EnableTriggerAction::ExecuteAfterDelay(const TriggerEventArgs&) {
    Perform([this] { m_trigger->SetEnabled(Enables()); });
}

void HingeJointAction::ExecuteAfterDelay(const TriggerEventArgs&) {
    if (const Ref<HingeJoint> hinge = GetComponent<HingeJoint>()) {
        Perform([&] {
            hinge->SetUseSpring(Enables());
            // A break force of 0 lets the joint snap under load, so m_BreakForce counts only when
            // switching on, and Diagnose tests it only then.
            hinge->SetBreakForce(Enables() ? m_BreakForce : 0);
        });
    }
}

void HingeJointAction::Diagnose(Diagnostics& found) const {
    found.ErrorIf(Enables() && m_BreakForce <= 0, "Break Force must be greater than 0");
}

void RagdollAction::ExecuteAfterDelay(const TriggerEventArgs&) {
    if (const Ref<RagdollController> ragdoll = GetComponent<RagdollController>()) {
        Perform([&] { Enables() ? ragdoll->RagdollModeOn() : ragdoll->RagdollModeOff(); });
    }
}

void ConstraintAction::ExecuteAfterDelay(const TriggerEventArgs&) {
    // Enabled() is asked here, after the delay, so an action disabled by then leaves the locks
    // alone.
    if (const Ref<Rigidbody> body = GetComponent<Rigidbody>(); body && Enabled()) {
        Perform([&] { body->SetConstraints(m_Constraints); });
    }
}

} // namespace Tovemark::Games::Brantlow::Game
