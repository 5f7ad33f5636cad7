#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/OrderedMap.h"
#include "game/Prelude.h"

#include <filesystem>

namespace Tovemark::Games::Brantlow::ORM {

/// The last known modification time of each key's snapshot, kept in a file of "key=ticks" lines. Trouble with the
/// file is logged, and what is in memory goes on serving.
class CloudSyncMeta {
public:
    static constexpr const char* CloudSyncMetaFileName = "CloudSyncMeta.dat";

    explicit CloudSyncMeta(const std::filesystem::path& directory);

    std::optional<DateTime> Get(const std::string& key) const;
    /// Rewrites the file.
    void Set(const std::string& key, DateTime utcTime);

private:
    std::filesystem::path m_path;
    OrderedMap<std::string, DateTime> m_lastKnownCloudTimestamps;
};

} // namespace Tovemark::Games::Brantlow::ORM
