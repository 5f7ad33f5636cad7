#pragma once

#include "game/platform/games/GamesPlatformService.h"
#include "game/platform/games/IPhoneShell.h"

#include <map>

namespace Tovemark::Games::Brantlow::Game {

/// The phone: achievements and boards on the games service, the store page, the review prompt and the share sheet.
/// Board reads are cached, so screens may ask whenever they open. Failures show in results, not as exceptions.
class AndroidPlatformService : public GamesPlatformService {
public:
    static constexpr float AuthWaitTimeoutSeconds = 4;
    static constexpr float FetchScoreWaitTime = 60;

    AndroidPlatformService(std::shared_ptr<IGamesService> games, std::shared_ptr<IPhoneShell> shell)
        : GamesPlatformService(std::move(games)), m_shell(std::move(shell)) {}

    void Initialize() override;
    bool ShareDialogSupported() const override { return true; }
    void Exit() const { OnExit()(); }

    bool OpenStorePage() override;
    bool RequestReview() override;
    bool OpenShareDialog(const std::string& text, const std::string& url, const std::string& image) override;

    Task<bool> PushScore(std::string leaderboardID, std::int64_t score) override;
    /// Within the cache's time the answer is the last good one, whatever `take` and `skip` are.
    Task<ScoreList> FetchScores(std::string leaderboardID, int take, int skip) override;
    Task<ScorePtr> FetchUserScore(std::string leaderboardID) override;

private:
    using Rows = std::vector<LeaderboardScoreData>;

    struct CachedLeaderboardData {
        ScoreList CachedScores;
        double NextFetchScoreTimestamp = 0;
        ScorePtr CachedUserScore;
        double NextUserFetchScoreTimestamp = 0;
    };

    Task<> RunReviewFlow();
    Task<> LoadDisplayNames(Rows& rows);
    /// None on failure; otherwise the player's row, if there is one.
    Task<std::optional<ScorePtr>> LoadUserScoreOnce(std::string boardId);

    std::shared_ptr<IPhoneShell> m_shell;
    std::map<std::string, CachedLeaderboardData> m_leaderboardCache;
};

} // namespace Tovemark::Games::Brantlow::Game
