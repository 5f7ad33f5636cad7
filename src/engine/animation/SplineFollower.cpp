/*
 * Moves an object along a Catmull-Rom curve by turning a tween's fraction into a distance, and
 * that distance into a point. Play measures the curve into m_distances before it starts a tween,
 * because MoveTo searches that table on every step. Without the table, the object would speed up
 * wherever the points lie far apart.
 */
#include "engine/animation/SplineFollower.h"

#include <glm/gtx/spline.hpp>

namespace Tovemark::Engine {
namespace {

constexpr int SAMPLES_PER_SPAN = 16;

} // namespace

void SplineFollower::Describe(Type<SplineFollower>& type) {
    type.Field("points", &SplineFollower::m_points)
        .Field("closed", &SplineFollower::m_closed)
        .Field("duration", &SplineFollower::m_duration)
        .Field("ease", &SplineFollower::m_ease)
        .Field("loops", &SplineFollower::m_loops)
        .Field("loopType", &SplineFollower::m_loopType)
        .Field("playOnStart", &SplineFollower::m_playOnStart)
        .Field("faceForward", &SplineFollower::m_faceForward);
}

void SplineFollower::Play() {
    if (!m_tween.IsActive() && m_points.size() > 1) {
        Measure();
        m_tween = Tween::Run(m_duration, Bind(this, &SplineFollower::MoveTo))
                      .SetEase(m_ease)
                      .SetLoops(m_loops, m_loopType)
                      .SetTarget(this);
    }
    m_tween.Play();
}

void SplineFollower::OnFirstFrame() {
    if (m_playOnStart) {
        Play();
    }
}

void SplineFollower::Measure() {
    // Four points give 3 spans and 48 samples on an open path; closed, the span back to the first
    // point makes it 64.
    const auto samples = (std::ssize(m_points) - (m_closed ? 0 : 1)) * SAMPLES_PER_SPAN;
    m_distances = {0};
    for (int i = 0; i < samples; ++i) {
        const auto at = [this](int sample) { return PointAt(static_cast<float>(sample) / SAMPLES_PER_SPAN); };
        m_distances.push_back(m_distances.back() + glm::distance(at(i), at(i + 1)));
    }
}

Vec3 SplineFollower::PointAt(float position) const {
    const int count = static_cast<int>(m_points.size());
    const int span = static_cast<int>(std::floor(position));
    // The neighbour before point 0 is the last point on a closed path, and point 0 itself on an
    // open one.
    const auto point = [&](int i) { return m_points[m_closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    return glm::catmullRom(point(span - 1), point(span), point(span + 1), point(span + 2),
                           position - static_cast<float>(span));
}

void SplineFollower::MoveTo(float fraction) {
    const float distance = Clamp01(fraction) * m_distances.back();
    // Leaving out both ends of the table keeps next and the entry before it valid at any distance.
    // With distances 0, 1, 3 and a distance of 2, next is the 3, sample is 1 and position is 1.5 /
    // 16.
    const auto next = std::upper_bound(m_distances.begin() + 1, m_distances.end() - 1, distance);
    const auto sample = static_cast<float>(next - m_distances.begin() - 1);
    const float position = (sample + InverseLerp(*std::prev(next), *next, distance)) / SAMPLES_PER_SPAN;
    transform()->SetLocalPosition(PointAt(position));
    if (m_faceForward) {
        // Faces along the chord of the whole sample, so the point ahead never passes the end of
        // the path.
        const float from = sample / SAMPLES_PER_SPAN;
        transform()->SetLocalRotation(LookRotation(PointAt(from + 1.f / SAMPLES_PER_SPAN) - PointAt(from)));
    }
}

} // namespace Tovemark::Engine
