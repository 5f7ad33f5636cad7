#pragma once

#include "engine/core/Delegate.h"
#include "game/platform/services/ILeaderboardService.h"

namespace Tovemark::Games::Brantlow::ORM {
class AchievementDefinition;
}

namespace Tovemark::Games::Brantlow::Game {

/// What the platform knows of one achievement.
class IAchievement {
public:
    virtual ~IAchievement() = default;

    /// The platform's key.
    virtual const std::string& id() const = 0;
    /// 0 to 100.
    virtual double percentCompleted() const = 0;
    virtual bool completed() const = 0;
    virtual bool hidden() const = 0;
    virtual DateTime lastReportedDate() const = 0;
};

using AchievementList = std::vector<std::shared_ptr<const IAchievement>>;

/// The features of the machine that the game runs on. Main thread.
class IPlatformService : public ILeaderboardService {
public:
    virtual bool AchievementsSupported() const = 0;
    /// When true this service also serves the leaderboards.
    virtual bool LeaderboardsSupported() const = 0;
    virtual bool ShareDialogSupported() const = 0;

    /// Run when the platform asks the game to exit, which only one with SeperateExitNeeded does.
    const Callback& OnExit() const { return m_onExit; }
    void SetOnExit(Callback handler) { m_onExit = std::move(handler); }
    virtual bool SeperateExitNeeded() const = 0;

    virtual void Tick() = 0;
    virtual void Dispose() = 0;

    virtual bool OpenStorePage() = 0;
    /// Starts a review prompt without waiting for it.
    virtual bool RequestReview() = 0;
    /// `image` is the address of a picture, or empty.
    virtual bool OpenShareDialog(const std::string& text, const std::string& url, const std::string& image) = 0;

    /// The states of those of the definitions that the platform knows, in their order.
    virtual Task<AchievementList> GetAchievements(std::vector<Ref<AchievementDefinition>> achievementDefinitions) = 0;
    virtual Task<bool> ReportAchievementProgress(Ref<AchievementDefinition> achievement, float progress) = 0;
    virtual Task<bool> ReportAchievementProgress(Ref<AchievementDefinition> achievement, bool unlocked) = 0;

private:
    Callback m_onExit;
};

} // namespace Tovemark::Games::Brantlow::Game
