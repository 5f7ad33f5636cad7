#pragma once

#include "engine/core/DataNode.h"

namespace Tovemark::Engine {

/// The values of config.yaml under dotted keys ("links.chat"). They are set at start-up and then read from any thread.
class Config {
public:
    /// An unknown key throws std::out_of_range.
    static const std::string& Get(std::string_view key);
    static void Set(std::string_view key, std::string value);

    /// Adds a tree of values.
    static void Merge(const DataNode& values);
};

} // namespace Tovemark::Engine
