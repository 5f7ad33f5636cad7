#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

// Space is left-handed: x right, y up, z forward, in metres. Angles are in degrees.
namespace Tovemark::Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float PI = std::numbers::pi_v<float>;
inline constexpr Quat NO_ROTATION{1, 0, 0, 0};

namespace Axis {
inline constexpr Vec3 RIGHT{1, 0, 0};
inline constexpr Vec3 UP{0, 1, 0};
inline constexpr Vec3 FORWARD{0, 0, 1};
} // namespace Axis

/// Red, green and blue as displayed (sRGB), and straight alpha; each 0 to 1.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color From(Vec4 v) { return {v.x, v.y, v.z, v.w}; }

    constexpr Vec4 ToVec4() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return Min() + Size() / 2.f; }
    bool Contains(Vec2 point) const { return point.x >= x && point.y >= y && point.x < Max().x && point.y < Max().y; }
    bool operator==(const Rect&) const = default;
};

/// NaN gives 0.
constexpr float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.f) : 0;
}

template <class T> constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from * (1 - t) + to * t;
}

constexpr Color LerpUnclamped(const Color& from, const Color& to, float t) {
    return Color::From(LerpUnclamped(from.ToVec4(), to.ToVec4(), t));
}

/// Along the shortest arc.
inline Quat LerpUnclamped(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, t));
}

template <class T> constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two ends, 0 to 1.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

constexpr float MoveTowards(float current, float target, float maxStep) {
    return current < target ? std::min(current + maxStep, target) : std::max(current - maxStep, target);
}

/// Wraps into [0, length).
float Repeat(float value, float length);

/// Halves go to the even neighbour; NaN gives 0 and overflow saturates.
int RoundToInt(double value);

bool Approximately(float a, float b);

/// The unit vector, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);

/// Rotates about z, then x, then y.
Quat FromEuler(Vec3 degrees);

/// Each angle in [0, 360); x lies in 0..90 or 270..360.
Vec3 ToEuler(Quat rotation);

Quat AngleAxis(float degrees, Vec3 axis);

/// Turns +z to `forward`, with +y as near to `up` as it can be.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::UP);

/// The shortest rotation that turns one direction into another.
Quat FromToRotation(Vec3 from, Vec3 to);

/// Scales, then rotates, then translates.
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

} // namespace Tovemark::Engine
