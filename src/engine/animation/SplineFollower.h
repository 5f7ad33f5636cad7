#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/SceneObject.h"

namespace Tovemark::Engine {

/// Moves its object at an even speed along a smooth path through points in its parent's space.
class SplineFollower : public Component {
public:
    static void Describe(Type<SplineFollower>& type);

    /// Goes on from where it is, or from the start once it has reached the end.
    void Play();
    void Pause() { m_tween.Pause(); }
    bool IsPlaying() const { return m_tween.IsPlaying(); }

private:
    void OnFirstFrame() override;
    void OnDeactivate() override { Pause(); }

    void Measure();
    /// `position` counts the points from 0.
    Vec3 PointAt(float position) const;
    void MoveTo(float fraction);

    std::vector<Vec3> m_points;
    bool m_closed = false;
    float m_duration = 1;
    Ease m_ease = Ease::Linear;
    /// A negative count loops for ever.
    int m_loops = 1;
    LoopType m_loopType = LoopType::Restart;
    bool m_playOnStart = true;
    /// Turns +z along the path.
    bool m_faceForward = false;

    /// The length of the path up to each of evenly numbered samples.
    std::vector<float> m_distances;
    Tween m_tween;
};

} // namespace Tovemark::Engine
