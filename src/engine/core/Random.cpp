/*
 * Turns one 64-bit state, advanced at each draw, into numbers, points and rotations, so changing
 * the order or number of draws changes later results.
 */
#include "engine/core/Random.h"

#include <random>

namespace Tovemark::Engine {

std::uint64_t RandomStream::Next() {
    std::uint64_t z = m_state += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
}

float RandomStream::Value() {
    // A float holds 24-bit integers exactly, so the largest draw divides to exactly 1.
    constexpr float LARGEST = (1 << 24) - 1;
    return static_cast<float>(Next() >> 40) / LARGEST;
}

int RandomStream::Range(int min, int maxExclusive) {
    const std::int64_t span = std::int64_t{maxExclusive} - min;
    return span <= 0 ? min : static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

Vec3 RandomStream::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    // The cube root evens out the density by volume: half the radius holds an eighth of the ball,
    // and cbrt(0.125) is 0.5.
    return direction * std::cbrt(Value());
}

Vec3 RandomStream::OnUnitSphere() {
    const float height = Range(-1.f, 1.f);
    const float angle = Range(0.f, 2 * PI);
    const float radius = std::sqrt(std::max(0.f, 1 - height * height));
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Quat RandomStream::Rotation() {
    const Quat aim = FromToRotation(Axis::FORWARD, OnUnitSphere());
    return aim * AngleAxis(Range(0.f, 360.f), Axis::FORWARD);
}

RandomStream& Random() {
    static RandomStream shared(std::random_device{}());
    return shared;
}

} // namespace Tovemark::Engine
