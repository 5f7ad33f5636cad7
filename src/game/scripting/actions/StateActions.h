#pragma once

#include "game/gameplay/props/Magnet.h"
#include "game/scripting/GameAction.h"
#include "game/scripting/actions/ActionModes.h"

// The actions that change the state of the game rather than its look.
namespace Tovemark::Games::Brantlow::Game {

/// Changes a level variable.
class VariableAction : public GameActionDelay {
public:
    static void Describe(Type<VariableAction>& type);

protected:
    void Diagnose(Diagnostics& found) const override;
    int SignedAmount() const { return m_ActionMode == ActionModeIncrement::Subtract ? -m_Amount : m_Amount; }

    ActionModeIncrement m_ActionMode = ActionModeIncrement::Add;
    std::string m_VariableName;
    int m_Amount = 1;

private:
    void ExecuteAfterDelay(const TriggerEventArgs&) override;
};

/// Changes a variable of the ObjectState on its object.
class VariableObjectAction : public VariableAction {
    void OnCreate() override;
    void ExecuteAfterDelay(const TriggerEventArgs&) override;
    void Diagnose(Diagnostics& found) const override;
};

/// Replaces one kind of shoe in the pattern; from None, the whole pattern.
class ChangeShoeAction : public GameActionDelay {
public:
    static void Describe(Type<ChangeShoeAction>& type);

private:
    void ExecuteAfterDelay(const TriggerEventArgs&) override;
    void Diagnose(Diagnostics& found) const override;

    ShoeType m_From = ShoeType::None;
    ShoeType m_To = ShoeType::Basic;
};

/// Holds off the loss for want of shoes. It never completes.
class PreventFailAction : public GameAction {
public:
    static void Describe(Type<PreventFailAction>& type) {
        type.Base<GameAction>().Field("seconds", &PreventFailAction::seconds);
    }
    void Execute(const TriggerEventArgs&) override;

private:
    void Diagnose(Diagnostics& found) const override {
        found.WarnIf(seconds <= 0, "Seconds should be greater than zero.");
    }

    float seconds = 1;
};

/// Sets the mode of the MagnetCore on its object.
class MagnetAction : public GameActionDelay {
public:
    static void Describe(Type<MagnetAction>& type) {
        type.Base<GameActionDelay>().Field("m_MagnetMode", &MagnetAction::m_MagnetMode);
    }

private:
    bool WaitsWhileInactive() const override { return false; }
    void ExecuteAfterDelay(const TriggerEventArgs&) override;

    MagnetMode m_MagnetMode = MagnetMode::Full;
};

/// Sets or flips the charge of its object's MagnetField, or else of what is magnetic on it.
class PolarityAction : public GameActionDelay {
public:
    static void Describe(Type<PolarityAction>& type);

private:
    void OnFirstFrame() override;
    void ExecuteAfterDelay(const TriggerEventArgs&) override;
    void Diagnose(Diagnostics& found) const override;
    bool HasTarget() const { return GetComponent<MagnetField>() || GetComponent<IMagnetable>(); }

    ActionModeSetToggle m_ActionMode = ActionModeSetToggle::Set;
    Charge m_Charge = Charge::Negative;
};

/// Logs what set it off, while a level is being built. It never completes.
class DebugAction : public GameAction {
public:
    static void Describe(Type<DebugAction>& type);

    std::string Message() const { return m_Message.empty() ? "Debug Action" : m_Message; }
    void Execute(const TriggerEventArgs& args) override;

private:
    void Diagnose(Diagnostics& found) const override;

    MessageType m_MessageType = MessageType::Info;
    std::string m_Message;
};

} // namespace Tovemark::Games::Brantlow::Game
