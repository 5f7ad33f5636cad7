#pragma once

#include "game/platform/services/PlatformRecords.h"

namespace Tovemark::Games::Brantlow::Game {

/// A row of a local board: the player's, or one of the developers' times that are there to be beaten.
class LocalScore : public LeaderboardScoreData {
public:
    LocalScore() = default;
    LocalScore(std::string leaderboardID, std::string userID, std::string userName, std::int64_t value, int rank,
               DateTime date, bool isDev = false)
        : LeaderboardScoreData(std::move(leaderboardID), std::move(userID), std::move(userName), value, rank, date),
          m_isDev(isDev) {}
    /// A developer's row.
    LocalScore(std::string leaderboardID, std::string userID, std::string userName, std::int64_t value)
        : LocalScore(std::move(leaderboardID), std::move(userID), std::move(userName), value, 0, DateTime::Min(),
                     true) {}

    bool isDev() const { return m_isDev; }

    static void JsonFields(auto& self, auto visit) {
        visit("leaderboardID", self.m_leaderboardID);
        visit("userID", self.m_userID);
        visit("userName", self.m_userName);
        visit("isDev", self.m_isDev);
        visit("value", self.m_value);
        visit("rank", self.m_rank);
        visit("date", self.m_date);
    }

private:
    bool m_isDev = false;
};

} // namespace Tovemark::Games::Brantlow::Game
