/*
 * Punches and shakes an object's scale, and starts or pauses authored tweens and spline followers.
 * Punch and shake raise their start themselves and bind their completion to the tween, so what
 * waits on them waits for the motion to end. The other two only switch something that runs on its
 * own, and go through Perform. Punch and shake share the tweens of one transform, so each can
 * affect the other's run.
 */
#include "game/scripting/actions/TweenActions.h"

#include "engine/animation/SplineFollower.h"

namespace Tovemark::Games::Brantlow::Game {

void PunchScaleAction::Describe(Type<PunchScaleAction>& type) {
    type.Base<GameAction>()
        .Field("m_Punch", &PunchScaleAction::m_Punch)
        .Field("m_Duration", &PunchScaleAction::m_Duration)
        .Field("m_Vibrato", &PunchScaleAction::m_Vibrato)
        .Field("m_Elasticity", &PunchScaleAction::m_Elasticity);
}

void PunchScaleAction::Execute(const TriggerEventArgs&) {
    // On an inactive object nothing is raised, neither start nor completion.
    if (sceneObject()->ActiveInHierarchy()) {
        RaiseStart();
        Tween::PunchScale(transform(), m_Punch, m_Duration, m_Vibrato, m_Elasticity)
            .OnComplete(Bind(this, &PunchScaleAction::RaiseComplete));
    }
}

void PunchScaleAction::Diagnose(Diagnostics& found) const {
    found.ErrorIf(m_Duration <= 0, "Duration must be greater than 0");
    // Zero is allowed for vibrato here, while ShakeAction demands more than zero.
    found.ErrorIf(m_Vibrato < 0, "Vibrato must be greater or equal to 0");
    found.ErrorIf(m_Elasticity < 0, "Elasticity must be greater or equal to 0");
}

void ShakeAction::Describe(Type<ShakeAction>& type) {
    type.Base<GameAction>()
        .Field("m_Duration", &ShakeAction::m_Duration)
        .Field("m_Strength", &ShakeAction::m_Strength)
        .Field("m_Vibrato", &ShakeAction::m_Vibrato)
        .Field("m_Randomness", &ShakeAction::m_Randomness);
}

void ShakeAction::Execute(const TriggerEventArgs&) {
    RaiseStart();
    // Must come before the new shake. Otherwise the shake would set out from a scale bent by the
    // running tween, and if called afterwards this would finish the new shake too.
    Tween::CompleteAllOf(transform());
    Tween::ShakeScale(transform(), m_Duration, Vec3(m_Strength), {m_Vibrato, m_Randomness})
        .OnComplete(Bind(this, &ShakeAction::RaiseComplete));
}

void ShakeAction::Diagnose(Diagnostics& found) const {
    found.ErrorIf(m_Duration <= 0, "Duration must be greater than 0");
    found.ErrorIf(m_Strength <= 0, "Strength must be greater than 0");
    found.ErrorIf(m_Vibrato <= 0, "Vibrato must be greater than 0");
}

void TweenAnimateAction::Describe(Type<TweenAnimateAction>& type) {
    type.Base<GameAction>()
        .Field("m_ActionMode", &TweenAnimateAction::m_ActionMode)
        .Field("m_Tween", &TweenAnimateAction::m_Tween);
}

void TweenAnimateAction::Execute(const TriggerEventArgs&) {
    Perform([this] {
        switch (m_ActionMode) {
        // Play goes back to the beginning, so it doesn't resume a tween that Stop has paused.
        case ActionModePlayToggle::Play: m_Tween->Restart(); break;
        case ActionModePlayToggle::Stop: m_Tween->Pause(); break;
        case ActionModePlayToggle::Toggle: m_Tween->TogglePause(); break;
        }
    });
}

void SplineMotionAction::Execute(const TriggerEventArgs&) {
    Perform([this] {
        SplineFollower& spline = *GetComponent<SplineFollower>();
        // ShouldPlay weighs the mode against the present state, so Toggle needs no case of its
        // own. The follower must exist by now, which Diagnose checks beforehand.
        ShouldPlay(m_ActionMode, spline.IsPlaying()) ? spline.Play() : spline.Pause();
    });
}

void SplineMotionAction::Diagnose(Diagnostics& found) const {
    found.ErrorIf(!GetComponent<SplineFollower>(), "SplineFollower component is missing");
}

} // namespace Tovemark::Games::Brantlow::Game
