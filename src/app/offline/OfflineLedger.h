#pragma once

#include "game/platform/games/IGamesService.h"

#include <filesystem>

namespace Tovemark::App {

using namespace Games;
using namespace Games::Brantlow;

/// The offline games service's achievements and scores, read from their file for one request. A change is written
/// at once, and says whether it was. Throws when the file cannot be read.
class OfflineLedger {
public:
    explicit OfflineLedger(const std::filesystem::path& folder);

    /// The player's state of each of `keys`, and of any other achievement that was reported.
    std::vector<AchievementData> Achievements(const std::string& playerId, std::vector<std::string> keys) const;
    /// Progress never goes back.
    bool ReportProgress(const std::string& playerId, const std::string& key, double percent);

    /// A player keeps their lowest score.
    bool SubmitScore(const PlayerProfile& player, const std::string& boardId, std::int64_t score);
    /// From the top, unless `aroundPlayerId` is on the board.
    std::vector<LeaderboardScoreData> Scores(const std::string& boardId, const std::string& aroundPlayerId,
                                             int rowCount) const;
    std::vector<PlayerProfile> Profiles(const std::vector<std::string>& ids) const;

    static void JsonFields(auto& self, auto visit) {
        visit("achievements", self.m_achievements);
        visit("scores", self.m_scores);
    }

private:
    /// One player's best on one achievement (percent) or board (score).
    template <class Value> struct Entry {
        std::string key;
        std::string playerId;
        std::string playerName;
        Value value{};
        DateTime date;

        static void JsonFields(auto& self, auto visit) {
            visit("key", self.key);
            visit("playerId", self.playerId);
            visit("playerName", self.playerName);
            visit("value", self.value);
            visit("date", self.date);
        }
    };

    template <class Value> bool KeepBest(std::vector<Entry<Value>>& entries, Entry<Value> entry, auto isBetter);

    std::filesystem::path m_path;
    std::vector<Entry<double>> m_achievements;
    std::vector<Entry<std::int64_t>> m_scores;
};

} // namespace Tovemark::App
