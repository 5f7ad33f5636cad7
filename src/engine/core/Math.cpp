/*
 * Supplies rounding, wrapping and rotation helpers on top of glm. Normalized turns a vector too
 * short to have a direction into zero, and the rotation builders test for that zero to choose a
 * fallback instead of dividing by nothing.
 */
#include "engine/core/Math.h"

#include <limits>

namespace Tovemark::Engine {

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Repeat(-30, 360) gives 330. For a tiny negative value the sum rounds up to `length` itself,
    // which must become 0; NaN, as from a zero length, ends as 0 too.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

int RoundToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Clamping comes before the cast, which is undefined for values outside int. Halves go to the
    // even neighbour in the default rounding mode: 2.5 gives 2.
    const double rounded = std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max());
    return std::isnan(value) ? 0 : static_cast<int>(rounded);
}

bool Approximately(float a, float b) {
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec3(0);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    // The rightmost factor acts first: roll, then pitch, then yaw. ToEuler relies on this order.
    return glm::angleAxis(radians.y, Axis::UP) * glm::angleAxis(radians.x, Axis::RIGHT) *
           glm::angleAxis(radians.z, Axis::FORWARD);
}

Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // Never negative, so pitch comes out within 90 degrees of level: (120, 0, 0) returns as (60,
    // 180, 180), the same rotation.
    const double cosX = std::hypot(m[2].x, m[2].z);
    // Pitched straight up or down, yaw and roll turn about one axis: call it all yaw.
    const bool locked = cosX < 1e-4;
    const glm::dvec3 radians{std::atan2(-m[2].y, cosX),
                             locked ? std::atan2(-m[0].z, m[0].x) : std::atan2(m[2].x, m[2].z),
                             locked ? 0 : std::atan2(m[0].y, m[1].y)};
    // Rounding noise must not turn 0 into 359.9999.
    const auto wrap = [](float angle) { return std::abs(angle) < 1e-4f ? 0 : Repeat(angle, 360); };
    const Vec3 degrees = glm::degrees(radians);
    return {wrap(degrees.x), wrap(degrees.y), wrap(degrees.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3(0) ? NO_ROTATION : glm::angleAxis(glm::radians(degrees), axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    const Vec3 right = Normalized(glm::cross(up, forward));
    // Either `forward` is zero, which ends as no rotation, or `up` is parallel to it and leaves
    // the roll open.
    if (right == Vec3(0)) {
        return FromToRotation(Axis::FORWARD, forward);
    }
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    return from == Vec3(0) || to == Vec3(0) ? NO_ROTATION : Quat(from, to);
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scales first, then rotates, then moves: unrotated, with scale 2 and position x = 5, a point
    // at x = 1 lands at 7.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

} // namespace Tovemark::Engine
