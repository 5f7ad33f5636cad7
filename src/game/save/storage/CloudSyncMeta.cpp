/*
 * Loads the recorded snapshot times once, in the constructor, and answers from memory afterwards.
 * Each change goes into memory first, and then the whole file is written anew from there.
 */
#include "game/save/storage/CloudSyncMeta.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/save/storage/FileHelper.h"

namespace Tovemark::Games::Brantlow::ORM {

CloudSyncMeta::CloudSyncMeta(const std::filesystem::path& directory) : m_path(directory / CloudSyncMetaFileName) {
    try {
        // A file that does not exist yet reads as empty text, which leaves the map empty.
        for (const std::string& line : Split(std::filesystem::exists(m_path) ? Files::Read(m_path) : "", '\n')) {
            const std::size_t equals = line.find('=');
            // The line "Stats=638" gives the key "Stats" and 638 ticks. A line without '=', with
            // nothing before it or without a number after it is skipped, and the rest still load.
            if (equals == 0 || equals == std::string::npos) {
                continue;
            }
            if (const auto ticks = ParseNumber<std::int64_t>(line.substr(equals + 1))) {
                m_lastKnownCloudTimestamps.Set(line.substr(0, equals), {*ticks});
            }
        }
    } catch (const std::system_error& error) {
        Log::Error(error.what());
    }
}

std::optional<DateTime> CloudSyncMeta::Get(const std::string& key) const {
    const DateTime* time = m_lastKnownCloudTimestamps.Find(key);
    return time ? std::optional(*time) : std::nullopt;
}

void CloudSyncMeta::Set(const std::string& key, DateTime utcTime) {
    m_lastKnownCloudTimestamps.Set(key, utcTime);
    std::vector<std::string> lines;
    for (const auto& [name, time] : m_lastKnownCloudTimestamps) {
        lines.push_back(Format("{0}={1}", name, time.ticks));
    }
    try {
        // If this write fails, the entry stays in memory and goes out with the next Set.
        FileHelper::WriteAllTextAtomic(m_path, Join(lines, "\n"));
    } catch (const std::system_error& error) {
        Log::Error(error.what());
    }
}

} // namespace Tovemark::Games::Brantlow::ORM
