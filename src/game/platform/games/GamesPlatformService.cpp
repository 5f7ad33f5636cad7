/*
 * Reads and reports achievements by the key that each definition holds for the games service.
 * Requests run through WithSignInRetry, and both report overloads end in ReportPercentage, which
 * turns away achievements that cannot be sent.
 */
#include "game/platform/games/GamesPlatformService.h"

#include "game/model/definitions/AchievementDefinition.h"
#include "game/platform/games/SignInRetry.h"

namespace Tovemark::Games::Brantlow::Game {

Task<AchievementList>
GamesPlatformService::GetAchievements(std::vector<Ref<AchievementDefinition>> achievementDefinitions) {
    const auto states = co_await WithSignInRetry([this] { return m_games->LoadAchievements(); });
    AchievementList known;
    // A failed load and a load without matches look the same to the caller: an empty list.
    if (!states) {
        co_return known;
    }
    for (const Ref<AchievementDefinition>& definition : achievementDefinitions) {
        const auto state = std::ranges::find(*states, definition->PlayStoreKey(), &AchievementData::id);
        // An empty key is ruled out even if the service returns a state with an empty id.
        if (!definition->PlayStoreKey().empty() && state != states->end()) {
            known.push_back(std::make_shared<AchievementData>(*state));
        }
    }
    co_return known;
}

Task<bool> GamesPlatformService::ReportAchievementProgress(Ref<AchievementDefinition> achievement, float progress) {
    // The 0 only avoids using a null achievement; ReportPercentage then answers false without
    // sending it.
    return ReportPercentage(achievement, achievement ? achievement->ConvertToPercentage(progress) : 0);
}

Task<bool> GamesPlatformService::ReportAchievementProgress(Ref<AchievementDefinition> achievement, bool unlocked) {
    return ReportPercentage(achievement, unlocked ? 100 : 0);
}

Task<bool> GamesPlatformService::ReportPercentage(Ref<AchievementDefinition> achievement, double percent) {
    if (!achievement || achievement->PlayStoreKey().empty()) {
        return Task<bool>::FromResult(false);
    }
    // The lambda owns its copy of the key because this method returns before the task is done.
    return WithSignInRetry(
        [this, key = achievement->PlayStoreKey(), percent] { return m_games->ReportProgress(key, percent); });
}

} // namespace Tovemark::Games::Brantlow::Game
