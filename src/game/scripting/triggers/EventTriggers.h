#pragma once

#include "game/scripting/triggers/Trigger.h"

// The triggers that need no contact.
namespace Tovemark::Games::Brantlow::Game {

NAMED_ENUM(LevelEvent, int, LevelStarted, LevelFinishedSpawning, GoalStarted, GoalEnded, LevelEnded, LevelReplay);

/// Succeeds whenever one action completes, whatever its own condition says.
class ActionTrigger : public Trigger {
public:
    static void Describe(Type<ActionTrigger>& type) {
        type.Base<Trigger>().Field("m_Action", &ActionTrigger::m_Action);
    }

    Ref<GameAction> TargetAction() const { return m_Action; }

private:
    bool IgnoreLevelEndingLock() const override { return true; }
    void OnActivate() override { GameAction::OnComplete += Bind(this, &ActionTrigger::OnActionComplete); }
    void OnDeactivate() override { GameAction::OnComplete -= Bind(this, &ActionTrigger::OnActionComplete); }
    void OnActionComplete(const Sender& sender, EventArgs);

    Ref<GameAction> m_Action;
};

/// Succeeds on a clip's event "Trigger" that carries its name, or none.
class AnimationTrigger : public Trigger {
public:
    static void Describe(Type<AnimationTrigger>& type);

    void Trigger(const std::string& eventName);

    bool HasFailActions() const override { return false; }
    bool HasProgressActions() const override { return false; }

private:
    std::string m_EventName;
};

/// Answers one moment in the life of a level. LevelStarted comes before the level's objects exist, except on a replay.
class LevelEventTrigger : public Trigger {
public:
    static void Describe(Type<LevelEventTrigger>& type) {
        type.Base<Trigger>().Field("m_Event", &LevelEventTrigger::m_Event);
    }

    bool HasFailActions() const override { return false; }

private:
    bool IgnoreLevelEndingLock() const override { return true; }
    void OnActivate() override { EventSignal() += Bind(this, &LevelEventTrigger::OnEvent); }
    void OnDeactivate() override { EventSignal() -= Bind(this, &LevelEventTrigger::OnEvent); }
    void OnEvent() { Dispatch(TriggerEventArgs(this)); }
    Signal<>& EventSignal() const;

    LevelEvent m_Event = LevelEvent::LevelStarted;
};

/// Tests its condition when a level variable changes: the one it names, or any.
class VariableTrigger : public Trigger {
public:
    static void Describe(Type<VariableTrigger>& type) {
        type.Base<Trigger>().Field("m_VariableName", &VariableTrigger::m_VariableName);
    }

    void OnVariableChanged(const Sender& sender, int newValue);

    bool HasFailActions() const override { return false; }

private:
    void OnActivate() override;
    void OnDeactivate() override;

    std::string m_VariableName;
};

/// Runs its progress actions on every so many beats, counted from the start of the game or of the level.
class TimedTrigger : public Trigger {
public:
    static void Describe(Type<TimedTrigger>& type);

    bool HasSuccessActions() const override { return false; }
    bool HasFailActions() const override { return false; }

private:
    void OnActivate() override;
    void OnDeactivate() override { BeatSignal() -= Bind(this, &TimedTrigger::OnBeat); }
    void OnBeat(const Sender&, std::uint32_t beat);
    Signal<std::uint32_t>& BeatSignal() const;

    int steps = 1;
    int offset = 0;
    bool m_UseLocalTime = false;
};

} // namespace Tovemark::Games::Brantlow::Game
