/*
 * Holds leaderboard rows and achievement states as plain members behind the read-only interfaces
 * IScore and IAchievement. A row can be changed through its setters by code that has the concrete
 * type, while those who receive a ScorePtr can only read it. An achievement state is fixed once it
 * is constructed.
 */
#pragma once

#include "game/platform/services/IPlatformService.h"

namespace Tovemark::Games::Brantlow::Game {

/// A leaderboard row as plain values.
class LeaderboardScoreData : public IScore {
public:
    // Leaves value and rank at 0, which is no valid rank, since ranks count from 1.
    LeaderboardScoreData() = default;
    LeaderboardScoreData(std::string leaderboardID, std::string userID, std::string userName, std::int64_t value,
                         int rank, DateTime date)
        : m_leaderboardID(std::move(leaderboardID)), m_userID(std::move(userID)), m_userName(std::move(userName)),
          m_value(value), m_rank(rank), m_date(date) {}

    // The string accessors return references to the members, so they are valid only as long as the
    // row lives.
    const std::string& leaderboardID() const override { return m_leaderboardID; }
    const std::string& userID() const override { return m_userID; }
    const std::string& userName() const override { return m_userName; }
    std::int64_t value() const override { return m_value; }
    int rank() const override { return m_rank; }
    DateTime date() const override { return m_date; }

    void SetUserName(std::string name) { m_userName = std::move(name); }
    // Changes the number alone. Whoever keeps the board must sort it and assign the ranks again
    // afterwards.
    void SetValue(std::int64_t value) { m_value = value; }
    void SetRank(int rank) { m_rank = rank; }
    void SetDate(DateTime date) { m_date = date; }

protected:
    // Protected, not private, because LocalScore lists these members by name in its JsonFields.
    std::string m_leaderboardID;
    std::string m_userID;
    std::string m_userName;
    std::int64_t m_value = 0;
    int m_rank = 0;
    DateTime m_date;
};

/// An achievement's state as plain values. It is completed at 100 percent.
class AchievementData : public IAchievement {
public:
    AchievementData(std::string id, double percentCompleted, bool hidden = false,
                    DateTime lastReportedDate = DateTime::Min())
        : m_id(std::move(id)), m_percentCompleted(percentCompleted), m_hidden(hidden),
          m_lastReportedDate(lastReportedDate) {}

    const std::string& id() const override { return m_id; }
    double percentCompleted() const override { return m_percentCompleted; }
    // Derived on each call, so it cannot disagree with the percentage: 99.9 is not completed, 100
    // is.
    bool completed() const override { return m_percentCompleted >= 100; }
    bool hidden() const override { return m_hidden; }
    DateTime lastReportedDate() const override { return m_lastReportedDate; }

private:
    std::string m_id;
    // Stored as given, without clamping to the range of 0 to 100.
    double m_percentCompleted;
    bool m_hidden;
    DateTime m_lastReportedDate;
};

/// The state that a desktop store reports: never hidden, and without a date.
class SteamAchievement : public AchievementData {
public:
    SteamAchievement(std::string id, double percentCompleted) : AchievementData(std::move(id), percentCompleted) {}
};

} // namespace Tovemark::Games::Brantlow::Game
