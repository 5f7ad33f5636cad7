#pragma once

#include "engine/animation/TweenAnimation.h"
#include "game/scripting/GameAction.h"
#include "game/scripting/actions/ActionModes.h"

// The actions that start and stop tweens. None has a delay.
namespace Tovemark::Games::Brantlow::Game {

class PunchScaleAction : public GameAction {
public:
    static void Describe(Type<PunchScaleAction>& type);
    void Execute(const TriggerEventArgs&) override;

private:
    void OnDestroyed() override { Tween::KillAllOf(transform()); }
    void Diagnose(Diagnostics& found) const override;

    Vec3 m_Punch{0.1f};
    float m_Duration = 0.5f;
    int m_Vibrato = 10;
    float m_Elasticity = 1;
};

/// Shakes the scale. A punch or shake that is under way jumps to its end, and its action never completes.
class ShakeAction : public GameAction {
public:
    static void Describe(Type<ShakeAction>& type);
    void Execute(const TriggerEventArgs&) override;

private:
    void Diagnose(Diagnostics& found) const override;

    float m_Duration = 0.5f;
    float m_Strength = 0.3f;
    int m_Vibrato = 10;
    float m_Randomness = 90;
};

/// Restarts, pauses or toggles an authored tween, and completes at once.
class TweenAnimateAction : public GameAction {
public:
    static void Describe(Type<TweenAnimateAction>& type);
    void Execute(const TriggerEventArgs&) override;

private:
    void Diagnose(Diagnostics& found) const override { found.ErrorIf(!m_Tween, "Tween Animate component is missing"); }

    ActionModePlayToggle m_ActionMode = ActionModePlayToggle::Play;
    Ref<TweenAnimation> m_Tween;
};

/// Plays or pauses its object's SplineFollower, and completes at once.
class SplineMotionAction : public GameAction {
public:
    static void Describe(Type<SplineMotionAction>& type) {
        type.Base<GameAction>().Field("m_ActionMode", &SplineMotionAction::m_ActionMode);
    }
    void Execute(const TriggerEventArgs&) override;

private:
    void Diagnose(Diagnostics& found) const override;

    ActionModePlayToggle m_ActionMode = ActionModePlayToggle::Play;
};

} // namespace Tovemark::Games::Brantlow::Game
