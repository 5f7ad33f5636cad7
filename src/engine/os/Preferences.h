#pragma once

#include <string>
#include <string_view>

namespace Tovemark::Engine {

/// A small per-user store of texts, kept in the persistent data directory. Main thread.
/// Changes reach the disk at Flush, which the engine also calls at pause and at quit.
class Preferences {
public:
    static bool Has(std::string_view key);
    static std::string Get(std::string_view key, std::string_view fallback = {});
    static void Set(const std::string& key, std::string value);
    static void Delete(std::string_view key);

    /// Logs and returns false when the file cannot be written; the changes then stay pending.
    static bool Flush();
};

} // namespace Tovemark::Engine
