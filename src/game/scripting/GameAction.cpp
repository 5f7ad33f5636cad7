/*
 * Runs an action's follow-ups once it has announced its completion, and lets delayed actions wait
 * before they take effect. The completion signal is shared by all actions, so each handler picks
 * out its own sender.
 */
#include "game/scripting/GameAction.h"

#include "engine/animation/Tween.h"

namespace Tovemark::Games::Brantlow::Game {

void GameAction::Describe(Type<GameAction>& type) {
    type.Base<ScriptNode>()
        .Field("m_OnCompleteEnabled", &GameAction::m_OnCompleteEnabled)
        .Field("m_OnComplete", &GameAction::m_OnComplete);
}

void GameAction::SetOnCompleteEnabled(bool enabled) {
    m_OnCompleteEnabled = enabled;
    if (!enabled) {
        m_OnComplete.clear();
    }
}

void GameAction::SetRelatedSuccessActions(ActionList actions) {
    m_OnComplete = std::move(actions);
    m_OnCompleteEnabled = !m_OnComplete.empty();
}

const TriggerEventArgs& GameAction::TriggerArgsCache() {
    // Built on first use from this action's object and then kept for later completions.
    return m_triggerArgsCache ? *m_triggerArgsCache : m_triggerArgsCache.emplace(sceneObject().Get());
}

void GameAction::HandleOnComplete(const Sender& sender, EventArgs) {
    if (m_OnComplete.empty() || !sender.Is(this)) {
        return;
    }
    // Works on a copy, so a follow-up may replace m_OnComplete during the run. The action itself
    // is taken out, or completing could set it off again without end.
    ActionList followUps = m_OnComplete;
    std::erase(followUps, this);
    RunAll(followUps, TriggerArgsCache(), "Error executing action {0} after completion of {1}",
           ShortTypeName(typeid(*this)));
}

Routine GameAction::CompletionRoutine(Routine effect) const {
    co_await effect;
    RaiseComplete();
}

void GameActionDelay::Execute(const TriggerEventArgs& args) {
    // Written this way round so that NaN, like zero and negative delays, runs at once.
    if (!(m_Delay > 0)) {
        ExecuteAfterDelay(args);
    } else if (IsActiveAndEnabled() || !WaitsWhileInactive()) {
        StartRoutine(DelayRoutine(args));
    } else {
        Tween::DelayedCall(m_Delay, [this, args] { ExecuteAfterDelay(args); }).SetTarget(this);
    }
}

// The arguments are taken by value because the routine outlives the call that started it.
Routine GameActionDelay::DelayRoutine(TriggerEventArgs args) {
    OnWait.Invoke(this, m_Delay);
    co_await Yield::WaitSeconds(m_Delay);
    ExecuteAfterDelay(args);
}

} // namespace Tovemark::Games::Brantlow::Game
