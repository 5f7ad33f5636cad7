#pragma once

#include "engine/core/Task.h"
#include "game/platform/services/IScore.h"
#include "game/platform/services/IService.h"

namespace Tovemark::Games::Brantlow::Game {

/// Boards of best times. The timed mode's are named "mode_A_" and the world's key. Main thread.
class ILeaderboardService : public IService {
public:
    /// True when the score was recorded.
    virtual Task<bool> PushScore(std::string leaderboardID, std::int64_t score) = 0;
    /// In rank order; empty when nothing is available.
    virtual Task<ScoreList> FetchScores(std::string leaderboardID, int take, int skip) = 0;
    /// The player's own row, or none.
    virtual Task<ScorePtr> FetchUserScore(std::string leaderboardID) = 0;
};

} // namespace Tovemark::Games::Brantlow::Game
