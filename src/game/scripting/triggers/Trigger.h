#pragma once

#include "game/scripting/GameAction.h"

namespace Tovemark::Games::Brantlow::Game {

/// Notices something and answers with one of three lists of actions. One that is a goal is how a level is won: its
/// success reaches one text of one of the level's goals.
class Trigger : public ScriptNode {
public:
    /// For this long after a contact the same object is ignored, and each ignored contact adds to the time.
    static constexpr float ActivationTimeout = 0.35f;
    /// For this much real time after any goal, every contact and variable trigger is deaf.
    static constexpr double GOAL_LOCK = 2;

    static void Describe(Type<Trigger>& type);

    bool IsGoal() const { return m_IsGoal; }
    int GoalIndex() const { return m_GoalIndex; }
    int GoalTextIndex() const { return m_GoalTextIndex; }
    Vec3 GizmoPosition() const { return transform()->Position() + Axis::UP * (m_GizmoOffset + 1); }

    bool HasFailActions() const override { return true; }
    bool HasProgressActions() const override { return true; }
    ActionList RelatedSuccessActions() const override { return m_OnSuccess; }
    ActionList RelatedFailActions() const override { return m_OnFail; }
    ActionList RelatedProgressActions() const override { return m_OnProgress; }

    void RegisterOnSuccessAction(GameAction* action) { AddOnce(m_OnSuccess, action); }
    void RegisterOnFailAction(GameAction* action) { AddOnce(m_OnFail, action); }
    void RegisterOnProgressAction(GameAction* action) { AddOnce(m_OnProgress, action); }
    void UnregisterOnSuccessAction(GameAction* action) { std::erase(m_OnSuccess, action); }
    void UnregisterOnFailAction(GameAction* action) { std::erase(m_OnFail, action); }
    void UnregisterOnProgressAction(GameAction* action) { std::erase(m_OnProgress, action); }

protected:
    /// Whether it still works while a level arrives and after it has ended.
    virtual bool IgnoreLevelEndingLock() const { return false; }
    virtual bool CheckSuccess(const TriggerEventArgs& args);
    virtual void TriggerGoal(const TriggerEventArgs& args);
    virtual void InvokeOnSuccess(const TriggerEventArgs& args) { InvokeAction(args, m_OnSuccess); }
    virtual void InvokeOnFail(const TriggerEventArgs& args) { InvokeAction(args, m_OnFail); }
    virtual void InvokeOnProgress(const TriggerEventArgs& args) { InvokeAction(args, m_OnProgress); }
    void Diagnose(Diagnostics& found) const override;

    /// True when the event must be ignored.
    bool CheckTimeout(const Object* source);
    /// Success and then the goal, or else progress.
    void Dispatch(const TriggerEventArgs& args);

private:
    struct Timeout {
        double deadline;
        int count;
    };

    static void AddOnce(ActionList& actions, GameAction* action);
    bool IsLocked() const;
    void InvokeAction(const TriggerEventArgs& args, const ActionList& actions) const;

    static inline std::optional<double> s_goalLastTriggered;

    float m_GizmoOffset = 0;
    bool m_UseSuccessCondition = false;
    Condition m_Condition;
    bool m_IsGoal = false;
    int m_GoalIndex = 0;
    int m_GoalTextIndex = 0;
    bool m_PlayGoalCameraShake = true;
    ActionList m_OnSuccess;
    ActionList m_OnFail;
    ActionList m_OnProgress;
    std::unordered_map<ObjectId, Timeout> m_TimeoutedObjects;
};

} // namespace Tovemark::Games::Brantlow::Game
