/*
 * Turns a seed and a test key into a repeatable group index: the key is hashed, joined with the
 * seed, mixed and scaled to a roll, which is then laid against the running sum of the weights.
 */
#include "game/analytics/ABTestHash.h"

#include "engine/core/Text.h"

#include <numeric>

namespace Tovemark::Games::Analytics {

std::uint64_t ABTestHash::Hash(std::string_view text) {
    std::uint64_t hash = FNV_OFFSET;
    for (const char16_t unit : ToUtf16(text)) {
        hash = (hash ^ (unit & 0xFF)) * FNV_PRIME;
        hash = (hash ^ (unit >> 8)) * FNV_PRIME;
    }
    return Mix(hash);
}

std::uint64_t ABTestHash::Mix(std::uint64_t x) {
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

double ABTestHash::GetRoll(std::uint64_t seed, std::string_view testKey) {
    // Keeps the top 53 bits, which a double holds exactly, so the result cannot round up to 1.
    return static_cast<double>(Mix(seed ^ Hash(testKey)) >> 11) * TO_UNIT;
}

int ABTestHash::GetWeightedGroup(double roll, std::span<const float> weights) {
    const double target = std::accumulate(weights.begin(), weights.end(), 0.0) * roll;
    int group = 0;
    double sum = 0;
    // Weights 1, 0, 3 and a roll of 0.5 give a target of 2: the sum goes 1, 1, 4 and the group
    // ends at 2.
    for (int i = 0; i < std::ssize(weights) && target >= sum; ++i) {
        if (weights[i] > 0) {
            sum += weights[i];
            group = i;
        }
    }
    return group;
}

} // namespace Tovemark::Games::Analytics
