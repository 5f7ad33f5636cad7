#pragma once

#include "engine/physics/Rigidbody.h"
#include "game/scripting/actions/ActionModes.h"
#include "game/scripting/triggers/Trigger.h"

// The actions that switch something on their own object on or off.
namespace Tovemark::Games::Brantlow::Game {

/// Switches the object itself. When it already is as wanted, nothing happens and no follow-up runs; nor does one after
/// switching it off.
class EnableAction : public GameActionDelay {
public:
    static void Describe(Type<EnableAction>& type) {
        type.Base<GameActionDelay>().Field("m_ActionMode", &EnableAction::m_ActionMode);
    }

    void SetInternal(ActionModeEnable mode, float delay) { std::tie(m_ActionMode, m_Delay) = std::tie(mode, delay); }

protected:
    bool Enables() const { return m_ActionMode == ActionModeEnable::Enable; }

private:
    void ExecuteAfterDelay(const TriggerEventArgs&) override;

    ActionModeEnable m_ActionMode = ActionModeEnable::Enable;
};

// Unlike their base, these act and complete whatever the present state.

class EnableColliderAction : public EnableAction {
    void ExecuteAfterDelay(const TriggerEventArgs&) override;
    void Diagnose(Diagnostics& found) const override;
};

/// On is dynamic with gravity, and off kinematic.
class EnableRigidbodyAction : public EnableAction {
    void ExecuteAfterDelay(const TriggerEventArgs&) override;
    void Diagnose(Diagnostics& found) const override;
};

class EnableTriggerAction : public EnableAction {
public:
    static void Describe(Type<EnableTriggerAction>& type) {
        type.Base<EnableAction>().Field("m_trigger", &EnableTriggerAction::m_trigger);
    }

    Ref<Game::Trigger> Trigger() const { return m_trigger; }

private:
    void ExecuteAfterDelay(const TriggerEventArgs&) override;
    void Diagnose(Diagnostics& found) const override { found.ErrorIf(!m_trigger, "Trigger component is missing"); }

    Ref<Game::Trigger> m_trigger;
};

/// On engages the hinge's spring; off makes the hinge give way.
class HingeJointAction : public EnableAction {
public:
    static void Describe(Type<HingeJointAction>& type) {
        type.Base<EnableAction>().Field("m_BreakForce", &HingeJointAction::m_BreakForce);
    }

private:
    void ExecuteAfterDelay(const TriggerEventArgs&) override;
    void Diagnose(Diagnostics& found) const override;

    float m_BreakForce = 1000;
};

class RagdollAction : public EnableAction {
    void ExecuteAfterDelay(const TriggerEventArgs&) override;
};

/// Replaces all of the body's locks.
class ConstraintAction : public GameActionDelay {
public:
    static void Describe(Type<ConstraintAction>& type) {
        type.Base<GameActionDelay>().Field("m_Constraints", &ConstraintAction::m_Constraints);
    }

private:
    void ExecuteAfterDelay(const TriggerEventArgs&) override;

    RigidbodyConstraints m_Constraints = RigidbodyConstraints::None;
};

} // namespace Tovemark::Games::Brantlow::Game
