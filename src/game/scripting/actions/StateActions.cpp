/*
 * Changes level and object variables, the shoe pattern, the hold on failing, and magnet modes and
 * charges, and writes debug messages to the log. Each action looks up its manager or component
 * when it runs instead of keeping a reference, so one added later is still found. Where that
 * lookup stands matters: outside Perform, a missing target skips the whole action, and inside it,
 * only the change is skipped. VariableObjectAction borrows the fields and the sign rule of
 * VariableAction but works out the new value itself.
 */
#include "game/scripting/actions/StateActions.h"

#include "game/gameplay/flow/ScoreManager.h"
#include "game/gameplay/shoes/ShoeManager.h"
#include "game/scripting/ObjectState.h"

namespace Tovemark::Games::Brantlow::Game {
namespace {

constexpr const char* NO_POLARITY =
    "PolarityAction requires either a MagnetField or an IMagnetable component to function.";

// Changes every matching slot of its own parameter and returns it: A, B, A with A replaced by C
// gives C, B, C. Without a match the pattern comes back as it was.
ShoePattern Replaced(ShoePattern pattern, ShoeType from, ShoeType to) {
    for (int slot = 0; slot < pattern.Length(); ++slot) {
        if (pattern[slot] == from) {
            pattern.Set(slot, to);
        }
    }
    return pattern;
}

} // namespace

void VariableAction::Describe(Type<VariableAction>& type) {
    type.Base<GameActionDelay>()
        .Field("m_ActionMode", &VariableAction::m_ActionMode)
        .Field("m_VariableName", &VariableAction::m_VariableName)
        .Field("m_Amount", &VariableAction::m_Amount);
}

void VariableAction::Diagnose(Diagnostics& found) const {
    found.ErrorIf(m_VariableName.empty(), "Variable name is empty");
    // The mode carries the sign, so a negative amount would turn Subtract into an addition. Set
    // takes any number, zero and below included.
    found.ErrorIf(m_Amount <= 0 && m_ActionMode != ActionModeIncrement::Set, "Amount must be greater than zero");
}

void VariableAction::ExecuteAfterDelay(const TriggerEventArgs&) {
    // Both functions take a name and a number, so one call serves all modes. With an amount of 3,
    // Add increments by 3, Subtract increments by -3 and Set stores 3.
    const auto change =
        m_ActionMode == ActionModeIncrement::Set ? LevelState::SetVariable : LevelState::IncrementVariable;
    Perform([&] { change(m_VariableName, SignedAmount()); });
}

void VariableObjectAction::OnCreate() {
    // Reported once here, because a run without the component passes in silence.
    if (!GetComponent<ObjectState>()) {
        Log::Error(this, "VariableObjectAction needs an ObjectState component on the same scene object.");
    }
}

void VariableObjectAction::ExecuteAfterDelay(const TriggerEventArgs&) {
    if (const Ref<ObjectState> state = GetComponent<ObjectState>()) {
        // A base of 0 turns Set into the same sum as the others. With the variable at 10 and an
        // amount of 3, Add stores 13, Subtract 7 and Set 3.
        const int base = m_ActionMode == ActionModeIncrement::Set ? 0 : state->GetVariable(m_VariableName);
        Perform([&] { state->SetVariable(m_VariableName, base + SignedAmount()); });
    }
}

void VariableObjectAction::Diagnose(Diagnostics& found) const {
    VariableAction::Diagnose(found);
    // Keeps the first finding only, so an empty name hides a bad amount. The minimum matters:
    // resizing an empty list to 1 would add a blank finding.
    found.resize(std::min<std::size_t>(found.size(), 1));
}

void ChangeShoeAction::Describe(Type<ChangeShoeAction>& type) {
    type.Base<GameActionDelay>().Field("m_From", &ChangeShoeAction::m_From).Field("m_To", &ChangeShoeAction::m_To);
}

void ChangeShoeAction::ExecuteAfterDelay(const TriggerEventArgs&) {
    if (ShoeManager::Exists()) {
        ShoeManager& shoes = *ShoeManager::Instance();
        // The pattern is read inside the lambda, after the delay, so changes made to it during the
        // wait are kept.
        Perform(
            [&] { shoes.SetShoeType(m_From == ShoeType::None ? m_To : Replaced(shoes.ShoePattern(), m_From, m_To)); });
    }
}

void ChangeShoeAction::Diagnose(Diagnostics& found) const {
    // None is valid only as the source, where it stands for every shoe.
    found.ErrorIf(m_To == ShoeType::None, "Target shoe type cannot be None");
}

void PreventFailAction::Execute(const TriggerEventArgs&) {
    // Zero or negative seconds ask for nothing, and neither does a scene without a ScoreManager.
    if (seconds > 0 && ScoreManager::Exists()) {
        ScoreManager::Instance()->PreventFailForSeconds(seconds);
    }
}

void MagnetAction::ExecuteAfterDelay(const TriggerEventArgs&) {
    Perform([this] {
        // Looked up inside Perform, so the action still runs its course when the object has no
        // MagnetCore.
        if (const Ref<MagnetCore> core = GetComponent<MagnetCore>()) {
            core->SetMagnetMode(m_MagnetMode);
        }
    });
}

void PolarityAction::Describe(Type<PolarityAction>& type) {
    type.Base<GameActionDelay>()
        .Field("m_ActionMode", &PolarityAction::m_ActionMode)
        .Field("m_Charge", &PolarityAction::m_Charge);
}

void PolarityAction::OnFirstFrame() {
    if (!HasTarget()) {
        Log::Warning(this, NO_POLARITY);
    }
}

void PolarityAction::ExecuteAfterDelay(const TriggerEventArgs&) {
    // Generic because the two kinds of target need share no base, only Charge and SetCharge.
    // Toggle starts from the target's present charge and ignores m_Charge.
    const auto recharge = [this](auto& target) {
        target.SetCharge(m_ActionMode == ActionModeSetToggle::Toggle ? Invert(target.Charge()) : m_Charge);
    };
    Perform([&] {
        // The field comes first: on an object with both components, only the field is recharged.
        if (const Ref<MagnetField> field = GetComponent<MagnetField>()) {
            recharge(*field);
        } else if (const Ref<IMagnetable> magnetable = GetComponent<IMagnetable>()) {
            recharge(*magnetable);
        } else {
            Log::Warning(this, NO_POLARITY);
        }
    });
}

void PolarityAction::Diagnose(Diagnostics& found) const {
    found.ErrorIf(!HasTarget(), NO_POLARITY);
}

void DebugAction::Describe(Type<DebugAction>& type) {
    type.Base<GameAction>()
        .Field("m_MessageType", &DebugAction::m_MessageType)
        .Field("m_Message", &DebugAction::m_Message);
}

void DebugAction::Execute(const TriggerEventArgs& args) {
    // An empty message on an object called Door gives "Debug Action", then "on Object Door", then
    // the trigger's arguments, each starting a new line.
    const std::string text = Format("{0}\non Object {1}\n{2}", Message(), sceneObject()->Name(), args.ToString());
    switch (m_MessageType) {
    case MessageType::Info: Log::Info(text); break;
    case MessageType::Warning: Log::Warning(text); break;
    case MessageType::Error: Log::Error(text); break;
    default: break;
    }
}

void DebugAction::Diagnose(Diagnostics& found) const {
    found.AddIf(!sceneObject()->ActiveInHierarchy(), MessageType::Info,
                "Debug Action: Please remove it before building the game.");
}

} // namespace Tovemark::Games::Brantlow::Game
