#pragma once

#include "game/Prelude.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace Tovemark::Games::Analytics {

/// The arithmetic that places a user in a group. It must never change, or users would change groups in mid-test.
class ABTestHash {
public:
    static constexpr std::uint64_t FNV_OFFSET = 14695981039346656037ULL;
    static constexpr std::uint64_t FNV_PRIME = 1099511628211ULL;
    static constexpr double TO_UNIT = 0x1p-53;

    /// FNV-1a over the text's UTF-16 little-endian bytes, mixed.
    static std::uint64_t Hash(std::string_view text);
    /// SplitMix64's finaliser.
    static std::uint64_t Mix(std::uint64_t x);
    /// From 0 up to but not including 1.
    static double GetRoll(std::uint64_t seed, std::string_view testKey);
    /// The index that the roll falls on; never that of a weight of 0.
    static int GetWeightedGroup(double roll, std::span<const float> weights);
};

} // namespace Tovemark::Games::Analytics
