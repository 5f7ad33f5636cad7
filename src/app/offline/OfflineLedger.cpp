/*
 * Keeps one best entry per player and key in a JSON file, and answers queries from the copy in
 * memory. The constructor loads the file, and both kinds of report go through KeepBest, which
 * rewrites the whole file when an entry is added or improved. Two instances do not see each
 * other's changes, so callers must keep their reads and writes from overlapping.
 */
#include "app/offline/OfflineLedger.h"

#include "engine/core/JsonFields.h"
#include "engine/core/Time.h"
#include "game/save/storage/FileHelper.h"

namespace Tovemark::App {

OfflineLedger::OfflineLedger(const std::filesystem::path& folder) : m_path(folder / "ledger.json") {
    // No file yet means an empty ledger; the first report creates it.
    if (std::filesystem::exists(m_path)) {
        ReadJson(*this, Json::Parse(Files::Read(m_path)));
    }
}

template <class Value>
bool OfflineLedger::KeepBest(std::vector<Entry<Value>>& entries, Entry<Value> entry, auto isBetter) {
    const auto kept = std::ranges::find_if(
        entries, [&](const Entry<Value>& other) { return other.key == entry.key && other.playerId == entry.playerId; });
    if (kept == entries.end()) {
        entries.push_back(std::move(entry));
    } else if (isBetter(entry.value, kept->value)) {
        *kept = std::move(entry);
    } else {
        // An equal or worse value needs no write and still counts as success. The old entry keeps
        // its date and player name.
        return true;
    }
    return FileHelper::WriteAllTextAtomic(m_path, ToJson(*this).Dump());
}

std::vector<AchievementData> OfflineLedger::Achievements(const std::string& playerId,
                                                         std::vector<std::string> keys) const {
    std::vector<AchievementData> states;
    for (const Entry<double>& entry : m_achievements) {
        if (entry.playerId == playerId) {
            states.emplace_back(entry.key, entry.value, false, entry.date);
            // Whatever is left in `keys` after the loop has no report yet and is added below with
            // progress 0.
            std::erase(keys, entry.key);
        }
    }
    for (const std::string& key : keys) {
        states.emplace_back(key, 0);
    }
    return states;
}

bool OfflineLedger::ReportProgress(const std::string& playerId, const std::string& key, double percent) {
    // A report of 150 is stored as 100. After 60, a report of 40 changes nothing.
    return KeepBest(m_achievements, {key, playerId, "", std::clamp(percent, 0.0, 100.0), Time::UtcNow()},
                    std::greater());
}

bool OfflineLedger::SubmitScore(const PlayerProfile& player, const std::string& boardId, std::int64_t score) {
    return KeepBest(m_scores, {boardId, player.id, player.displayName, score, Time::UtcNow()}, std::less());
}

std::vector<LeaderboardScoreData> OfflineLedger::Scores(const std::string& boardId, const std::string& aroundPlayerId,
                                                        int rowCount) const {
    std::vector<Entry<std::int64_t>> board = m_scores;
    std::erase_if(board, [&](const auto& entry) { return entry.key != boardId; });
    // Lowest first. The sort is stable, so equal scores keep their order in the file.
    std::ranges::stable_sort(board, {}, &Entry<std::int64_t>::value);

    const auto own = std::ranges::find(board, aroundPlayerId, &Entry<std::int64_t>::playerId);
    // The player is placed mid-window: at index 7 with 5 rows it starts at index 5 and gives ranks
    // 6 to 10. Near the top it starts at 0, and near the bottom it gives fewer rows.
    const int first = own == board.end() ? 0 : std::max(0, static_cast<int>(own - board.begin()) - rowCount / 2);
    std::vector<LeaderboardScoreData> rows;
    for (int i = first; i < std::ssize(board) && i < first + rowCount; ++i) {
        // Rows carry the player's id without the stored name, which Profiles looks up. Ties get
        // different ranks.
        rows.emplace_back(boardId, board[i].playerId, "", board[i].value, i + 1, board[i].date);
    }
    return rows;
}

// The name comes from the player's first score entry on any board. Ids without a score are left
// out, so results cannot be matched to `ids` by position.
std::vector<PlayerProfile> OfflineLedger::Profiles(const std::vector<std::string>& ids) const {
    std::vector<PlayerProfile> profiles;
    for (const std::string& id : ids) {
        if (const auto entry = std::ranges::find(m_scores, id, &Entry<std::int64_t>::playerId);
            entry != m_scores.end()) {
            profiles.push_back({id, entry->playerName});
        }
    }
    return profiles;
}

} // namespace Tovemark::App
