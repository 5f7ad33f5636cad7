/*
 * Ranks times on boards kept in memory and writes them all to the save service whenever a score is
 * accepted. Each public call first runs Initialize, which loads the stored boards and finds the
 * player's rows by user ID. PushScore and FetchScores then go through FillBeatTheDev, so a known
 * board has its developer times before it is read or changed. The player's row is one object
 * shared by the board and m_userScores, so an update through either shows in both.
 */
#include "game/platform/local/LocalLeaderboardService.h"

#include "engine/core/Format.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Time.h"
#include "game/model/ScoreExtensions.h"
#include "game/platform/services/Services.h"

namespace Tovemark::Games::Brantlow::Game {
namespace {

struct DeveloperTime {
    const char* name;
    std::int64_t milliseconds;
};

// Used for boards that are still empty. Once a board has been saved with its rows, a change here
// no longer reaches it.
const std::map<std::string, std::array<DeveloperTime, 4>> DEVELOPER_TIMES{
    {"mode_A_A", {{{"Ines", 105230}, {"Otto", 223382}, {"Maja", 118130}, {"Finn", 236282}}}},
    {"mode_A_B", {{{"Maja", 151400}, {"Finn", 321392}, {"Ines", 169960}, {"Otto", 339952}}}},
    {"mode_A_C", {{{"Maja", 189930}, {"Otto", 403183}, {"Ines", 213213}, {"Finn", 426466}}}},
    {"mode_A_Z", {{{"Ines", 101170}, {"Finn", 214764}, {"Maja", 113572}, {"Otto", 227166}}}},
};

} // namespace

void LocalLeaderboardService::Initialize() {
    if (m_isInitialized) {
        return;
    }
    if (const Json stored = Json::Parse(Services::Save().Get(SAVE_KEY, SaveScope::Shared)); !stored.IsNull()) {
        // Drops what an earlier attempt that threw halfway may have left behind.
        m_leaderboards.Clear();
        for (const auto& [name, rows] : stored.AsObject()) {
            ReadJson(m_leaderboards[name], rows);
        }
    }
    const std::string userID = Services::Auth().UserID();
    for (const auto& [name, board] : m_leaderboards) {
        // The name is already a key here, so the call adds no board to the map being walked.
        FillBeatTheDev(name);
        if (const auto own = std::ranges::find(board, userID, &IScore::userID); own != board.end() && !userID.empty()) {
            m_userScores[name] = *own;
        }
    }
    // Set last, so that a load that throws is tried again by the next call.
    m_isInitialized = true;
}

Task<bool> LocalLeaderboardService::PushScore(std::string leaderboardID, std::int64_t score) {
    Initialize();
    // Seed before adding the player's row: with that row in it the board would not be empty, and
    // the developer times would never be added.
    Board& board = FillBeatTheDev(leaderboardID);
    std::shared_ptr<LocalScore>& own = m_userScores[leaderboardID];
    if (!own) {
        const IAuthService& auth = Services::Auth();
        // The rank of -1 is a placeholder that UpdateLeaderboardOrder replaces below.
        own = std::make_shared<LocalScore>(leaderboardID, auth.UserID(), auth.Username(), score, -1, Time::UtcNow());
        board.push_back(own);
    } else if (ScoreExtensions::IsBetterThan(*own, score, leaderboardID)) {
        co_return false;
    }
    own->SetValue(score);
    own->SetDate(Time::UtcNow());
    UpdateLeaderboardOrder(board);
    Save();
    co_return true;
}

Task<ScoreList> LocalLeaderboardService::FetchScores(std::string leaderboardID, int take, int skip) {
    Initialize();
    const Board& board = FillBeatTheDev(leaderboardID);
    ScoreList rows;
    // A negative skip counts as 0, and a take of 0 or less gives no rows. With four rows, skip 2
    // and take 10 return the third and fourth.
    for (int i = std::max(0, skip); i < std::ssize(board) && std::ssize(rows) < take; ++i) {
        rows.push_back(std::make_shared<LocalScore>(*board[i]));
    }
    co_return rows;
}

Task<ScorePtr> LocalLeaderboardService::FetchUserScore(std::string leaderboardID) {
    Initialize();
    const auto own = m_userScores.find(leaderboardID);
    co_return own == m_userScores.end() ? nullptr : std::make_shared<LocalScore>(*own->second);
}

LocalLeaderboardService::Board& LocalLeaderboardService::FillBeatTheDev(const std::string& leaderboardID) {
    Board& board = m_leaderboards[leaderboardID];
    if (const auto times = DEVELOPER_TIMES.find(leaderboardID); board.empty() && times != DEVELOPER_TIMES.end()) {
        for (const auto& [name, milliseconds] : times->second) {
            // IDs follow the order of the table, not the rank: on mode_A_A Maja becomes dev_003,
            // though hers is the second-lowest time.
            board.push_back(std::make_shared<LocalScore>(leaderboardID, Format("dev_{0:D3}", board.size() + 1), name,
                                                         milliseconds));
        }
        UpdateLeaderboardOrder(board);
    }
    return board;
}

void LocalLeaderboardService::UpdateLeaderboardOrder(Board& board) {
    // The sort is stable, so rows of which neither is better keep their order. They still get
    // different ranks, as the count below goes up with every row.
    std::ranges::stable_sort(board, [](const auto& a, const auto& b) {
        return ScoreExtensions::IsBetterThan(*a, b->value(), a->leaderboardID());
    });
    for (int rank = 0; const std::shared_ptr<LocalScore>& row : board) {
        row->SetRank(++rank);
    }
}

void LocalLeaderboardService::Save() const {
    Json boards = Json::Object();
    for (const auto& [name, board] : m_leaderboards) {
        boards.Set(name, ToJson(board));
    }
    Services::Save().Set(SAVE_KEY, boards.Dump(), SaveScope::Shared);
    Services::Save().Save();
}

} // namespace Tovemark::Games::Brantlow::Game
