/*
 * Decides which achievements a finished level or a thrown shoe has earned and reports them to the
 * platform. Initialize loads the definitions and seeds the set of completed keys from the
 * platform's answer. The level checks all end in ReportAchievementProgress or UnlockAchievement,
 * apart from the review prompt, and those two skip what the set already holds. A key joins the set
 * only after the platform has accepted the report, so a failed one can be sent again.
 */
#include "game/gameplay/flow/AchievementManager.h"

#include "game/content/LevelStore.h"
#include "game/model/LevelState.h"
#include "game/platform/services/Services.h"
#include "game/save/SaveGame.h"

namespace Tovemark::Games::Brantlow::Game {
namespace {

// Gives null without a store, as callers expect. The level indexes that the checks pass in are
// used as level ids here.
Ref<LevelDefinition> FindLevel(int id) {
    return LevelStore::Exists() ? LevelStore::Instance()->GetLevelById(id) : nullptr;
}

} // namespace

void AchievementManager::Initialize() {
    // The flag is never cleared, so it means that loading was started, not that it is under way.
    if (std::exchange(m_isInitializing, true)) {
        return;
    }
    // Blocks until the definitions are loaded, so that they can be looked up by id before the
    // platform has answered.
    const LoadHandle load = Assets::LoadAllAsync("Achievement").WaitForCompletion();
    const auto definitions = load.Results<AchievementDefinition>();
    load.Release();
    for (const Ref<AchievementDefinition>& definition : definitions) {
        m_achievementDefinitionByIndex[definition->Id()] = definition;
    }
    Services::Platform().GetAchievements(definitions).Then([self = Ref(this)](const Task<AchievementList>& states) {
        // The answer may arrive after the manager is gone, so self is tested before use.
        if (!self) {
            return;
        }
        // A failed request counts as an empty list, and the manager still ends up initialized.
        for (const auto& state : states.Succeeded() ? states.Get() : AchievementList()) {
            if (state->completed()) {
                // Platform ids share a set with the definitions' keys, so the two must be the same
                // strings for a match.
                self->m_completedAchievements.insert(state->id());
            }
        }
        self->m_isInitialized = true;
    });
}

Ref<AchievementDefinition> AchievementManager::GetAchievementDefinitionById(int id) const {
    const auto found = m_achievementDefinitionByIndex.find(id);
    return found == m_achievementDefinitionByIndex.end() ? nullptr : found->second;
}

bool AchievementManager::IsAchievementCompleted(const AchievementDefinition* definition) const {
    // A missing definition counts as not completed, which is why the reporting methods test for
    // null themselves.
    return definition && IsAchievementCompleted(definition->Key());
}

void AchievementManager::ReportAchievementProgress(int id, float progress) {
    ReportAchievementProgress(GetAchievementDefinitionById(id), progress);
}

void AchievementManager::ReportAchievementProgress(Ref<AchievementDefinition> definition, float progress) {
    if (!definition || IsAchievementCompleted(definition)) {
        return;
    }
    const auto onAnswer = [self = Ref(this), definition, progress](const Task<bool>& report) {
        if (!self || !report.Succeeded()) {
            return;
        }
        if (!report.Get()) {
            Log::Warning("[AchievementManager] Platform rejected progress report for achievement '{0}'.",
                         definition->Key());
        } else if (definition->ConvertToPercentage(progress) >= 100) {
            self->m_completedAchievements.insert(definition->Key());
        }
    };
    Services::Platform().ReportAchievementProgress(definition, progress).Then(onAnswer);
}

// Works like a progress report, but passes true instead of an amount and needs no percentage:
// acceptance alone completes it. Until the answer is in, a second call sends a second report.
void AchievementManager::UnlockAchievement(Ref<AchievementDefinition> definition) {
    if (!definition || IsAchievementCompleted(definition)) {
        return;
    }
    const auto onAnswer = [self = Ref(this), definition](const Task<bool>& report) {
        if (self && report.Succeeded() && report.Get()) {
            self->m_completedAchievements.insert(definition->Key());
        }
    };
    Services::Platform().ReportAchievementProgress(definition, true).Then(onAnswer);
}

void AchievementManager::CheckLevelSuccessAchievementsDelayed(int levelIndex, int nextLevelIndex, int shoeCountUsed,
                                                              bool hasInfiniteShoeMode, float delay) {
    StartRoutine(
        CheckLevelSuccessAchievementsRoutine(levelIndex, nextLevelIndex, shoeCountUsed, hasInfiniteShoeMode, delay));
}

void AchievementManager::CheckLevelSuccessAchievements(int levelIndex, int nextLevelIndex, int shoeCountUsed,
                                                       bool hasInfiniteShoeMode) {
    CheckBossUnlockAchievements(levelIndex);
    CheckStickerCountAchievements();
    CheckZeroShoeAchievement(levelIndex, shoeCountUsed, hasInfiniteShoeMode);
    CheckSecretLevelAchievement(nextLevelIndex);
    CheckReviewPromptTriggers(levelIndex);
}

void AchievementManager::CheckShoeCountAchievements() {
    // Sends the running total, not the shoes added since the last report, so a lost report is made
    // good by the next one.
    ReportAchievementProgress(SHOES_THROWN, static_cast<float>(SaveGame::Stats()->TotalShoeCount()));
}

Routine AchievementManager::CheckLevelSuccessAchievementsRoutine(int levelIndex, int nextLevelIndex, int shoeCountUsed,
                                                                 bool hasInfiniteShoeMode, float delay) {
    // A delay of zero or less skips the wait.
    if (delay > 0) {
        co_await Yield::WaitSecondsRealtime(delay);
    }
    CheckLevelSuccessAchievements(levelIndex, nextLevelIndex, shoeCountUsed, hasInfiniteShoeMode);
}

void AchievementManager::CheckBossUnlockAchievements(int levelIndex) {
    if (const Ref<LevelDefinition> level = FindLevel(levelIndex); level && level->IsBoss() && level->World()) {
        UnlockAchievement(level->World()->BossAchievement());
    }
}

void AchievementManager::CheckStickerCountAchievements() {
    if (!LevelStore::Exists()) {
        return;
    }
    const Ref<LevelStore> store = LevelStore::Instance();
    for (const auto& [key, world] : store->Worlds()) {
        const int earned = store->WorldStatsCache()->WorldStickerCounts().At(key);
        // Worlds without a sticker achievement, or with a completed one, are dropped by the
        // callee, so the loop needs no test.
        ReportAchievementProgress(world->StickerAchievement(), static_cast<float>(earned));
    }
}

void AchievementManager::CheckZeroShoeAchievement(int levelIndex, int shoeCountUsed, bool hasInfiniteShoeMode) {
    // A count of 0 earns nothing in the credits level or with infinite shoes.
    if (shoeCountUsed == 0 && levelIndex != LevelState::CREDITS_LEVEL_ID && !hasInfiniteShoeMode) {
        UnlockAchievement(NO_SHOE_USED);
    }
}

void AchievementManager::CheckSecretLevelAchievement(int nextLevelIndex) {
    // Looks at the level that comes next, so finishing the level before a secret one is enough.
    if (const Ref<LevelDefinition> next = FindLevel(nextLevelIndex); next && next->IsSecret()) {
        UnlockAchievement(SECRET_LEVEL);
    }
}

void AchievementManager::CheckReviewPromptTriggers(int levelIndex) {
    const Ref<LevelDefinition> level = FindLevel(levelIndex);
    if (level && level->IsBoss() && !SaveGame::Stats()->HasWonFirstBoss()) {
        // Set before the request, so the prompt is asked for once, whatever the platform returns.
        SaveGame::Stats()->SetHasWonFirstBoss(true);
        Log::Info("[AchievementManager] First boss won - calling Services.Platform.RequestReview()");
        // The request is made inside the log call's arguments, so removing this line would remove
        // the request too.
        Log::Info("[AchievementManager] RequestReview() returned {0}", Services::Platform().RequestReview());
    }
}

} // namespace Tovemark::Games::Brantlow::Game
