/*
 * Declares the base for platforms that keep achievements on the games service, leaving the rest to
 * DefaultPlatformService. Public report calls take either raw progress or an unlocked flag, and
 * both become a percentage before they reach the service. The client is shared with derived
 * classes, which can use it for their own requests.
 */
#pragma once

#include "game/platform/games/IGamesService.h"
#include "game/platform/local/DefaultPlatformService.h"

namespace Tovemark::Games::Brantlow::Game {

/// A platform whose achievements are kept by the games service.
class GamesPlatformService : public DefaultPlatformService {
public:
    explicit GamesPlatformService(std::shared_ptr<IGamesService> games) : m_games(std::move(games)) {}

    bool AchievementsSupported() const override { return true; }
    void Dispose() override {}

    Task<AchievementList> GetAchievements(std::vector<Ref<AchievementDefinition>> achievementDefinitions) override;
    Task<bool> ReportAchievementProgress(Ref<AchievementDefinition> achievement, float progress) override;
    Task<bool> ReportAchievementProgress(Ref<AchievementDefinition> achievement, bool unlocked) override;

protected:
    // Used without a null check, so the constructor must be given a real client.
    std::shared_ptr<IGamesService> m_games;

private:
    Task<bool> ReportPercentage(Ref<AchievementDefinition> achievement, double percent);
};

} // namespace Tovemark::Games::Brantlow::Game
