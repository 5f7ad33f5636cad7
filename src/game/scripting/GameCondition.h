/*
 * Lets a script branch: a condition runs either its success list or its fail list and passes on
 * the arguments it was given. IfCondition supplies the decision by evaluating a stored condition,
 * while the base class holds the lists, runs them and reports a condition that leads nowhere.
 */
#pragma once

#include "game/scripting/GameAction.h"

namespace Tovemark::Games::Brantlow::Game {

/// A branch in a script. It never completes, so whatever follows hangs off its two lists.
class GameCondition : public GameAction {
public:
    static void Describe(Type<GameCondition>& type) {
        type.Base<GameAction>()
            .Field("m_OnSuccess", &GameCondition::m_OnSuccess)
            .Field("m_OnFail", &GameCondition::m_OnFail);
    }

    // The two hooks are virtual, so a derived condition can add to a branch or replace what it
    // does.
    virtual void InvokeOnSuccess(const TriggerEventArgs& args) { Invoke(m_OnSuccess, args); }
    virtual void InvokeOnFail(const TriggerEventArgs& args) { Invoke(m_OnFail, args); }

    // Always true, even with an empty list, where the base class would go by its own switch.
    bool HasSuccessActions() const override { return true; }
    bool HasFailActions() const override { return true; }
    // The base returns its success actions here. The empty list keeps the branches out of the
    // plain follow-ups, and they are reported by the two methods below.
    ActionList RelatedActions() const override { return {}; }
    ActionList RelatedSuccessActions() const override { return m_OnSuccess; }
    ActionList RelatedFailActions() const override { return m_OnFail; }

protected:
    void Diagnose(Diagnostics& found) const override {
        // One empty list is fine, since a script may care about one outcome only. Just the lack of
        // both is an error.
        found.ErrorIf(m_OnSuccess.empty() && m_OnFail.empty(), "MISSING RELATIONS: Condition has no actions!");
    }

private:
    // The follow-ups get the original event's arguments, unlike those of
    // GameAction::HandleOnComplete, which get the action's own.
    void Invoke(const ActionList& actions, const TriggerEventArgs& args) const {
        RunAll(actions, args, "Error executing action {0} on condition {1}: {2}", sceneObject()->Name());
    }

    ActionList m_OnSuccess;
    ActionList m_OnFail;
};

/// Without a condition it runs neither list.
class IfCondition : public GameCondition {
public:
    static void Describe(Type<IfCondition>& type) {
        type.Base<GameCondition>().Field("m_Condition", &IfCondition::m_Condition);
    }

    const ORM::Condition& Condition() const { return m_Condition; }

    void Execute(const TriggerEventArgs& args) override {
        if (m_Condition.Type() != ConditionType::None) {
            Holds(m_Condition) ? InvokeOnSuccess(args) : InvokeOnFail(args);
        }
    }

private:
    void Diagnose(Diagnostics& found) const override {
        // The base check comes along, so an unset condition without actions yields both errors.
        GameCondition::Diagnose(found);
        found.ErrorIf(m_Condition.Type() == ConditionType::None, "Condition is not set.");
    }

    ORM::Condition m_Condition;
};

} // namespace Tovemark::Games::Brantlow::Game
