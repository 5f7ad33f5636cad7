#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/SceneObject.h"

namespace Tovemark::Engine {

NAMED_ENUM(TweenKind, int, Move, Rotate, Scale, PunchPosition, PunchRotation, PunchScale, ShakePosition, ShakeRotation,
           ShakeScale);

/// An authored tween of its own object's local position, rotation or scale.
class TweenAnimation : public Component {
public:
    static void Describe(Type<TweenAnimation>& type);

    void Restart() { Own().Restart(); }
    void Play() { Own().Play(); }
    void Pause() { m_tween.Pause(); }
    void TogglePause() { IsPlaying() ? Pause() : Play(); }
    bool IsPlaying() const { return m_tween.IsPlaying(); }

private:
    void OnFirstFrame() override;

    /// Made, paused, when it is first needed.
    Tween Own();
    Tween Make() const;

    TweenKind m_kind = TweenKind::Move;
    /// How far to move or turn (any number of turns), the scale to reach, or the strength of a punch or shake.
    Vec3 m_value{0};
    float m_duration = 1;
    float m_delay = 0;
    /// Not for punches and shakes.
    Ease m_ease = Ease::InOutSine;
    /// A negative count loops for ever.
    int m_loops = 1;
    LoopType m_loopType = LoopType::Restart;
    int m_vibrato = 10;
    bool m_playOnStart = true;

    Tween m_tween;
};

} // namespace Tovemark::Engine
