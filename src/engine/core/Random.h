#pragma once

#include "engine/core/Math.h"

#include <cstdint>

namespace Tovemark::Engine {

/// A small generator (SplitMix64) that gives the same numbers on every platform. Cosmetic systems keep their own, so
/// that how much is drawn on screen never changes how the game plays.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : m_state(seed) {}

    std::uint64_t Next();

    /// 0 to 1, both ends included.
    float Value();
    /// Both ends included.
    float Range(float min, float max) { return LerpUnclamped(min, max, Value()); }
    /// The upper end is excluded; an empty range gives `min`.
    int Range(int min, int maxExclusive);

    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();
    Quat Rotation();

private:
    std::uint64_t m_state;
};

/// The stream that game logic shares, on the main thread. It is seeded from the system until it is assigned to.
RandomStream& Random();

} // namespace Tovemark::Engine
