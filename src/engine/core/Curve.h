#pragma once

#include "engine/core/TypeInfo.h"

#include <initializer_list>
#include <vector>

namespace Tovemark::Engine {

/// A value over time, through keys, held level beyond the first and the last.
/// Authored as one number, or as a list of [time, value] (straight lines) or [time, value, in slope, out slope].
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        /// Without slopes a key aims straight at its neighbours.
        std::optional<float> inSlope;
        std::optional<float> outSlope;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : m_keys(keys) {}

    /// 0 when there are no keys.
    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return m_keys; }

    void Read(const DataNode& node, ReadContext& context);

private:
    std::vector<Key> m_keys;
};

} // namespace Tovemark::Engine
