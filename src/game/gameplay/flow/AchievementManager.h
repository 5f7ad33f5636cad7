#pragma once

#include "game/foundation/SingletonBehaviour.h"
#include "game/model/definitions/AchievementDefinition.h"

#include <set>

namespace Tovemark::Games::Brantlow::Game {

/// Turns what happens in the game into reports to the platform, and remembers what is complete so as not to report it
/// again. An id without a definition is ignored. The platform's answers are taken on the main thread.
class AchievementManager : public SingletonBehaviour<AchievementManager> {
public:
    static constexpr int SHOES_THROWN = 4;
    static constexpr int SECRET_LEVEL = 9;
    static constexpr int HIGH_SHOE = 10;
    static constexpr int NO_SHOE_USED = 11;

    /// Loads the definitions and asks the platform for their states, once. Reports work before the answer is in.
    void Initialize();
    bool IsInitialized() const { return m_isInitialized; }

    Ref<AchievementDefinition> GetAchievementDefinitionById(int id) const;
    bool IsAchievementCompleted(int id) const { return IsAchievementCompleted(GetAchievementDefinitionById(id)); }
    bool IsAchievementCompleted(const AchievementDefinition* definition) const;
    bool IsAchievementCompleted(const std::string& key) const { return m_completedAchievements.contains(key); }

    void ReportAchievementProgress(int id, float progress);
    void ReportAchievementProgress(Ref<AchievementDefinition> definition, float progress);
    void UnlockAchievement(int id) { UnlockAchievement(GetAchievementDefinitionById(id)); }
    void UnlockAchievement(Ref<AchievementDefinition> definition);

    /// The delay is in real time.
    void CheckLevelSuccessAchievementsDelayed(int levelIndex, int nextLevelIndex, int shoeCountUsed,
                                              bool hasInfiniteShoeMode, float delay);
    void CheckLevelSuccessAchievements(int levelIndex, int nextLevelIndex, int shoeCountUsed, bool hasInfiniteShoeMode);
    void CheckShoeCountAchievements();

private:
    void OnActivate() override { Initialize(); }

    Routine CheckLevelSuccessAchievementsRoutine(int levelIndex, int nextLevelIndex, int shoeCountUsed,
                                                 bool hasInfiniteShoeMode, float delay);
    void CheckBossUnlockAchievements(int levelIndex);
    void CheckStickerCountAchievements();
    void CheckZeroShoeAchievement(int levelIndex, int shoeCountUsed, bool hasInfiniteShoeMode);
    void CheckSecretLevelAchievement(int nextLevelIndex);
    static void CheckReviewPromptTriggers(int levelIndex);

    bool m_isInitialized = false;
    bool m_isInitializing = false;
    std::map<int, Ref<AchievementDefinition>> m_achievementDefinitionByIndex;
    std::set<std::string> m_completedAchievements;
};

} // namespace Tovemark::Games::Brantlow::Game
