/*
 * Builds one tween from the authored fields, keeps it and replays it on demand. Own makes it at
 * first use, and again only after it was killed; Make picks the kind and, for moves and turns,
 * reads the pose at that moment.
 */
#include "engine/animation/TweenAnimation.h"

namespace Tovemark::Engine {

void TweenAnimation::Describe(Type<TweenAnimation>& type) {
    type.Field("kind", &TweenAnimation::m_kind)
        .Field("value", &TweenAnimation::m_value)
        .Field("duration", &TweenAnimation::m_duration)
        .Field("delay", &TweenAnimation::m_delay)
        .Field("ease", &TweenAnimation::m_ease)
        .Field("loops", &TweenAnimation::m_loops)
        .Field("loopType", &TweenAnimation::m_loopType)
        .Field("vibrato", &TweenAnimation::m_vibrato)
        .Field("playOnStart", &TweenAnimation::m_playOnStart);
}

void TweenAnimation::OnFirstFrame() {
    if (m_playOnStart) {
        Play();
    }
}

Tween TweenAnimation::Own() {
    if (!m_tween.IsActive()) {
        // Without auto-kill a finished tween stays available to Restart. The component replaces
        // the transform as the target, so the tween dies with the component.
        m_tween = Make().SetDelay(m_delay).SetLoops(m_loops, m_loopType).SetAutoKill(false).SetTarget(this).Pause();
    }
    return m_tween;
}

Tween TweenAnimation::Make() const {
    Transform* own = transform();
    // The angles are scaled instead of blending two rotations, which would take the shortest way:
    // 720 degrees is one full turn at half way, where a blend would not move.
    const auto turn = [own, start = own->LocalRotation(), by = m_value](float t) {
        own->SetLocalRotation(start * FromEuler(by * t));
    };
    switch (m_kind) {
    case TweenKind::Move: return Tween::LocalMove(own, own->LocalPosition() + m_value, m_duration).SetEase(m_ease);
    case TweenKind::Rotate: return Tween::Run(m_duration, turn).SetEase(m_ease);
    case TweenKind::Scale: return Tween::Scale(own, m_value, m_duration).SetEase(m_ease);
    // Punches and shakes keep the linear ease they were made with, as their swings are eased one
    // by one.
    case TweenKind::PunchPosition: return Tween::PunchPosition(own, m_value, m_duration, m_vibrato);
    case TweenKind::PunchRotation: return Tween::PunchRotation(own, m_value, m_duration, m_vibrato);
    case TweenKind::PunchScale: return Tween::PunchScale(own, m_value, m_duration, m_vibrato);
    case TweenKind::ShakePosition: return Tween::ShakePosition(own, m_duration, m_value, {m_vibrato});
    case TweenKind::ShakeRotation: return Tween::ShakeRotation(own, m_duration, m_value, {m_vibrato});
    case TweenKind::ShakeScale: return Tween::ShakeScale(own, m_duration, m_value, {m_vibrato});
    }
    return {};
}

} // namespace Tovemark::Engine
