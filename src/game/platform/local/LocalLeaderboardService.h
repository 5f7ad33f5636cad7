#pragma once

#include "engine/core/OrderedMap.h"
#include "game/platform/local/LocalScore.h"

namespace Tovemark::Games::Brantlow::Game {

/// Keeps the boards in the storage service. It loads on first use; a stored text that cannot be read fails every
/// call and is never overwritten. The rows it hands out are copies.
class LocalLeaderboardService : public ILeaderboardService {
public:
    static constexpr const char* SAVE_KEY = "Leaderboards";

    bool IsInitialized() const override { return m_isInitialized; }
    void Initialize() override;

    /// False when the player's stored time is better.
    Task<bool> PushScore(std::string leaderboardID, std::int64_t score) override;
    Task<ScoreList> FetchScores(std::string leaderboardID, int take, int skip) override;
    Task<ScorePtr> FetchUserScore(std::string leaderboardID) override;

private:
    /// In rank order.
    using Board = std::vector<std::shared_ptr<LocalScore>>;

    /// Creates the board if need be, and seeds it if it is empty.
    Board& FillBeatTheDev(const std::string& leaderboardID);
    static void UpdateLeaderboardOrder(Board& board);
    void Save() const;

    std::atomic<bool> m_isInitialized = false;
    OrderedMap<std::string, Board> m_leaderboards;
    /// The player's row of each board, which that board holds too.
    std::map<std::string, std::shared_ptr<LocalScore>> m_userScores;
};

} // namespace Tovemark::Games::Brantlow::Game
