/*
 * Starts a trigger's actions from signals and direct calls instead of contacts. The triggers that
 * listen bind a handler in OnActivate and must remove it from the same signal in OnDeactivate, so
 * a field that picks the signal may not change in between. Level events and variables go through
 * Dispatch, which weighs the condition and can reach a goal. Completed actions, clip events and
 * beats call one action list directly and reach no goal.
 */
#include "game/scripting/triggers/EventTriggers.h"

#include "game/gameplay/audio/Gametronome.h"
#include "game/model/LevelState.h"

namespace Tovemark::Games::Brantlow::Game {

void ActionTrigger::OnActionComplete(const Sender& sender, EventArgs) {
    if (sender.Is(m_Action)) {
        InvokeOnSuccess(TriggerEventArgs(sceneObject().Get()));
    }
}

void AnimationTrigger::Describe(Type<AnimationTrigger>& type) {
    type.Base<Game::Trigger>()
        .Field("m_EventName", &AnimationTrigger::m_EventName)
        .Method("Trigger", &AnimationTrigger::Trigger);
}

void AnimationTrigger::Trigger(const std::string& eventName) {
    const TriggerEventArgs args(this);
    // A blank name from the clip fits any m_EventName; otherwise the match is exact, spaces
    // included.
    if (CheckSuccess(args) && (Trim(eventName).empty() || eventName == m_EventName)) {
        InvokeOnSuccess(args);
    }
}

Signal<>& LevelEventTrigger::EventSignal() const {
    switch (m_Event) {
    case LevelEvent::LevelFinishedSpawning: return LevelState::OnLevelFinishedSpawning;
    case LevelEvent::GoalStarted: return LevelState::OnGoalProgressed;
    case LevelEvent::GoalEnded: return LevelState::OnGoalProgressFinished;
    case LevelEvent::LevelEnded: return LevelState::OnLevelEnded;
    case LevelEvent::LevelReplay: return LevelState::OnLevelReplay;
    default: return LevelState::OnLevelStarted;
    }
}

void VariableTrigger::OnVariableChanged(const Sender& sender, int /*newValue*/) {
    // No source is passed, so repeated changes are not timed per object; the enabled state, the
    // level lock and the pause after a goal still apply.
    if ((m_VariableName.empty() || sender.Text() == m_VariableName) && !CheckTimeout(nullptr)) {
        TriggerEventArgs args(this);
        if (IsGoal()) {
            // Where the celebration looks.
            args.SetCollisionPoint(transform()->Position());
        }
        Dispatch(args);
    }
}

void VariableTrigger::OnActivate() {
    LevelState::OnVariableChanged += Bind(this, &VariableTrigger::OnVariableChanged);
}

void VariableTrigger::OnDeactivate() {
    LevelState::OnVariableChanged -= Bind(this, &VariableTrigger::OnVariableChanged);
}

void TimedTrigger::Describe(Type<TimedTrigger>& type) {
    type.Base<Trigger>()
        .Field("steps", &TimedTrigger::steps)
        .Field("offset", &TimedTrigger::offset)
        .Field("m_UseLocalTime", &TimedTrigger::m_UseLocalTime);
}

void TimedTrigger::OnActivate() {
    if (Gametronome::IsAlive()) {
        BeatSignal() += Bind(this, &TimedTrigger::OnBeat);
    }
}

void TimedTrigger::OnBeat(const Sender&, std::uint32_t beat) {
    // Widened first, so that a negative offset gives a negative sum and does not wrap: beat 1 with
    // offset -3 is -2.
    const std::int64_t shifted = std::int64_t{beat} + offset;
    // With steps 4 and offset 1, beats 3, 7 and 11 fire. Zero steps cannot divide, so then only
    // the beat equal to -offset fires.
    if ((steps == 0 ? shifted : shifted % steps) == 0) {
        InvokeOnProgress(TriggerEventArgs(this));
    }
}

Signal<std::uint32_t>& TimedTrigger::BeatSignal() const {
    return m_UseLocalTime ? Gametronome::OnLocalBeat : Gametronome::OnBeat;
}

} // namespace Tovemark::Games::Brantlow::Game
