#pragma once

#include "game/foundation/Signal.h"
#include "game/scripting/ScriptNode.h"

namespace Tovemark::Games::Brantlow::Game {

struct EventArgs {};

/// One thing that a level's script can do. When it announces that it is complete, and is active, it runs its own
/// follow-ups, which learn nothing of the event that set it off.
class GameAction : public ScriptNode {
public:
    // The sender of each is the action.
    static inline Signal<float> OnWait;
    static inline Signal<EventArgs> OnStart;
    static inline Signal<EventArgs> OnComplete;

    static void Describe(Type<GameAction>& type);

    virtual void Execute(const TriggerEventArgs& args) = 0;

    /// An editor's switch: follow-ups run whatever it says, but turning it off drops them.
    bool OnCompleteEnabled() const { return m_OnCompleteEnabled; }
    void SetOnCompleteEnabled(bool enabled);
    void SetRelatedSuccessActions(ActionList actions);

    bool HasSuccessActions() const override { return m_OnCompleteEnabled; }
    ActionList RelatedSuccessActions() const override { return m_OnComplete; }
    ActionList RelatedActions() const override { return RelatedSuccessActions(); }

    /// What the follow-ups are told: the source is this action's object.
    const TriggerEventArgs& TriggerArgsCache();

protected:
    void OnActivate() override { OnComplete += Bind(this, &GameAction::HandleOnComplete); }
    void OnDeactivate() override { OnComplete -= Bind(this, &GameAction::HandleOnComplete); }

    void RaiseStart() const { OnStart.Invoke(this, {}); }
    void RaiseComplete() const { OnComplete.Invoke(this, {}); }

    /// Runs an effect that is over at once.
    template <std::invocable F> void Perform(F effect) const {
        RaiseStart();
        effect();
        RaiseComplete();
    }

    /// Starts an effect that takes time, and completes when it ends.
    RoutineHandle CompleteAfter(Routine effect) { return StartRoutine(CompletionRoutine(std::move(effect))); }

private:
    void HandleOnComplete(const Sender& sender, EventArgs);
    Routine CompletionRoutine(Routine effect) const;

    bool m_OnCompleteEnabled = false;
    ActionList m_OnComplete;
    std::optional<TriggerEventArgs> m_triggerArgsCache;
};

/// An action that waits first: in game time while it is active and enabled, and otherwise in real time.
class GameActionDelay : public GameAction {
public:
    static void Describe(Type<GameActionDelay>& type) {
        type.Base<GameAction>().Field("m_Delay", &GameActionDelay::m_Delay);
    }

    float Delay() const { return m_Delay; }
    void Execute(const TriggerEventArgs& args) final;

protected:
    virtual void ExecuteAfterDelay(const TriggerEventArgs& args) = 0;
    /// When false it always waits in game time, and so does nothing on an inactive object.
    virtual bool WaitsWhileInactive() const { return true; }

    float m_Delay = 0;

private:
    Routine DelayRoutine(TriggerEventArgs args);
};

} // namespace Tovemark::Games::Brantlow::Game
