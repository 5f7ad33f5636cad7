/*
 * Decides whether an event counts and which action list answers it. A contact or variable trigger
 * calls CheckTimeout and then Dispatch, which runs the success list and, for a goal, TriggerGoal,
 * or else the progress list. The time of the last goal is static, so one goal silences all
 * triggers that ask CheckTimeout. The lists run through InvokeAction, which drops them while the
 * level lock holds.
 */
#include "game/scripting/triggers/Trigger.h"

#include "engine/core/Time.h"
#include "game/gameplay/feedback/CameraShake.h"
#include "game/gameplay/feedback/SuccessEffect.h"
#include "game/gameplay/flow/LevelManager.h"
#include "game/gameplay/flow/ScoreManager.h"
#include "game/model/LevelState.h"

namespace Tovemark::Games::Brantlow::Game {

void Trigger::Describe(Type<Trigger>& type) {
    type.Base<ScriptNode>()
        .Field("m_GizmoOffset", &Trigger::m_GizmoOffset)
        .Field("m_UseSuccessCondition", &Trigger::m_UseSuccessCondition)
        .Field("m_Condition", &Trigger::m_Condition)
        .Field("m_IsGoal", &Trigger::m_IsGoal)
        .Field("m_GoalIndex", &Trigger::m_GoalIndex)
        .Field("m_GoalTextIndex", &Trigger::m_GoalTextIndex)
        .Field("m_PlayGoalCameraShake", &Trigger::m_PlayGoalCameraShake)
        .Field("m_OnSuccess", &Trigger::m_OnSuccess)
        .Field("m_OnFail", &Trigger::m_OnFail)
        .Field("m_OnProgress", &Trigger::m_OnProgress);
}

bool Trigger::CheckSuccess(const TriggerEventArgs&) {
    return Enabled() && (!m_UseSuccessCondition || Holds(m_Condition));
}

void Trigger::TriggerGoal(const TriggerEventArgs& args) {
    const Ref<LevelManager> levels = LevelManager::Instance();
    if (levels->NextLevelIsBlocked()) {
        return;
    }
    const std::vector<Goal>& goals = levels->CurrentLevel()->Goals();
    if (m_GoalIndex < 0 || m_GoalIndex >= std::ssize(goals)) {
        Log::Error(this, "The level has no goal {0}.", m_GoalIndex);
        return;
    }
    if (m_PlayGoalCameraShake) {
        CameraShake::GoalShake();
    }
    // A replay keeps the shake above but registers no goal and completes no level.
    if (ScoreManager::Instance()->IsReplaying()) {
        return;
    }
    s_goalLastTriggered = Time::RealTime();
    LevelState::RegisterGoal(m_GoalIndex, m_GoalTextIndex);
    SuccessEffect::RunGoalEffect(args.CollisionPoint(), m_GoalIndex, m_GoalTextIndex);
    if (LevelState::IsGoalCompleted(m_GoalIndex, static_cast<int>(goals[m_GoalIndex].SuccessTexts().size()))) {
        ScoreManager::Instance()->CompleteLevel(m_GoalIndex);
        // Later goals now return at the top of this method until the block is lifted.
        levels->SetNextLevelIsBlocked(true);
    }
}

void Trigger::Diagnose(Diagnostics& found) const {
    // Reports either half alone: the flag without a condition type, or a type without the flag.
    found.ErrorIf(m_UseSuccessCondition != (m_Condition.Type() != ConditionType::None),
                  "m_Condition and m_UseSuccessCondition go together");
}

bool Trigger::CheckTimeout(const Object* source) {
    // These checks come before the map is touched, so an event they refuse leaves no timing for
    // its object.
    if (!Enabled() || IsLocked() || (s_goalLastTriggered && Time::RealTime() - *s_goalLastTriggered < GOAL_LOCK)) {
        return true;
    }
    if (!source) {
        return false;
    }
    const double now = Time::Now();
    const auto [entry, isFirst] =
        m_TimeoutedObjects.try_emplace(source->InstanceId(), Timeout{now + ActivationTimeout, 1});
    if (isFirst) {
        return false;
    }
    Timeout& timeout = entry->second;
    if (now >= timeout.deadline) {
        m_TimeoutedObjects.erase(entry);
        return false;
    }
    // Counted from this contact, with a growing step. An object accepted at 10.0 has the deadline
    // 10.35; a contact at 10.2 moves it to 11.55, and one at 11.0 to 12.7.
    timeout.deadline = now + timeout.count++ * double{ActivationTimeout} + 1;
    return true;
}

void Trigger::Dispatch(const TriggerEventArgs& args) {
    // Asked once per event, because overrides count hits in it.
    if (!CheckSuccess(args)) {
        return InvokeOnProgress(args);
    }
    // Goes before the goal, since completing the level can bring on the lock that drops actions.
    InvokeOnSuccess(args);
    if (m_IsGoal) {
        TriggerGoal(args);
    }
}

void Trigger::AddOnce(ActionList& actions, GameAction* action) {
    if (std::ranges::count(actions, action, &Ref<GameAction>::Get) == 0) {
        actions.emplace_back(action);
    }
}

bool Trigger::IsLocked() const {
    return !IgnoreLevelEndingLock() && ScoreManager::Exists() && ScoreManager::Instance()->HasLevelEnded();
}

void Trigger::InvokeAction(const TriggerEventArgs& args, const ActionList& actions) const {
    // Checked here too, as clip and beat triggers do not pass through CheckTimeout.
    if (!IsLocked()) {
        RunAll(actions, args, "Error executing action {0} on trigger {1}: {2}", sceneObject()->Name());
    }
}

} // namespace Tovemark::Games::Brantlow::Game
