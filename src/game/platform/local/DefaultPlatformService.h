#pragma once

#include "game/platform/services/IPlatformService.h"

namespace Tovemark::Games::Brantlow::Game {

/// A platform without features: every request ends at once and has no effect. It claims the leaderboards all the
/// same, so that under it scores are refused and boards read empty.
class DefaultPlatformService : public IPlatformService {
public:
    bool IsInitialized() const override { return m_isInitialized; }
    void Initialize() override { m_isInitialized = true; }
    void Tick() override {}
    void Dispose() override { m_isInitialized = false; }

    bool AchievementsSupported() const override { return false; }
    bool LeaderboardsSupported() const override { return true; }
    bool ShareDialogSupported() const override { return false; }
    bool SeperateExitNeeded() const override { return false; }

    bool OpenStorePage() override { return false; }
    bool RequestReview() override { return false; }
    bool OpenShareDialog(const std::string&, const std::string&, const std::string&) override { return false; }

    Task<AchievementList> GetAchievements(std::vector<Ref<AchievementDefinition>>) override { co_return {}; }
    Task<bool> ReportAchievementProgress(Ref<AchievementDefinition>, float) override { co_return false; }
    Task<bool> ReportAchievementProgress(Ref<AchievementDefinition>, bool) override { co_return false; }

    Task<bool> PushScore(std::string, std::int64_t) override { co_return false; }
    Task<ScoreList> FetchScores(std::string, int, int) override { co_return {}; }
    Task<ScorePtr> FetchUserScore(std::string) override { co_return nullptr; }

private:
    std::atomic<bool> m_isInitialized = false;
};

/// Claims a share sheet and shows nothing, for trying the screens that offer one.
class AndroidPlatformServiceTesting : public DefaultPlatformService {
public:
    bool ShareDialogSupported() const override { return true; }
    bool OpenShareDialog(const std::string&, const std::string&, const std::string&) override { return true; }
};

} // namespace Tovemark::Games::Brantlow::Game
