#include "engine/core/Curve.h"

#include "engine/core/Codec.h"

namespace Tovemark::Engine {

float Curve::Evaluate(float time) const {
    if (m_keys.empty()) {
        return 0;
    }
    const auto next = std::ranges::upper_bound(m_keys, time, {}, &Key::time);
    if (next == m_keys.begin() || next == m_keys.end()) {
        return next == m_keys.begin() ? m_keys.front().value : m_keys.back().value;
    }
    const Key& from = *std::prev(next);
    const float span = next->time - from.time;
    const float slope = (next->value - from.value) / span;
    const float t = (time - from.time) / span;
    // A cubic Hermite segment, written as the straight line plus what the two slopes bend it by.
    const float bend = (from.outSlope.value_or(slope) - slope) * (1 - t) - (next->inSlope.value_or(slope) - slope) * t;
    return LerpUnclamped(from.value, next->value, t) + span * t * (1 - t) * bend;
}

void Curve::Read(const DataNode& node, ReadContext&) {
    m_keys.clear();
    if (node.IsScalar()) {
        m_keys.push_back({.value = ReadAs<float>(node)});
        return;
    }
    for (const DataNode& item : node.Items()) {
        const auto numbers = ReadAs<std::vector<float>>(item);
        if (numbers.size() != 2 && numbers.size() != 4) {
            item.Fail("a key is [time, value] or [time, value, in slope, out slope]");
        }
        if (!m_keys.empty() && numbers[0] < m_keys.back().time) {
            item.Fail("keys must be in order of time");
        }
        m_keys.push_back(numbers.size() == 2 ? Key{numbers[0], numbers[1]}
                                             : Key{numbers[0], numbers[1], numbers[2], numbers[3]});
    }
}

} // namespace Tovemark::Engine
