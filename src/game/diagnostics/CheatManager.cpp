/*
 * Edits saved progress for developers. The saved-level cheats go through ChangeSavedLevels, which
 * applies one change to each record and then stores the level part of the save once.
 * OpenWorldAfter instead starts from the level definitions and looks up the record that belongs to
 * each. ExecuteCheat wraps an action given by the caller; the cheats here do not call it
 * themselves, so an exception from one of them is caught only if the caller wraps it.
 */
#include "game/diagnostics/CheatManager.h"

#include "game/content/LevelStore.h"
#include "game/gameplay/flow/ScoreManager.h"
#include "game/model/GameModeState.h"
#include "game/model/GameStateCore.h"
#include "game/save/SaveGame.h"

namespace Tovemark::Games::Brantlow::Game {
namespace {

template <class F> void ChangeSavedLevels(F change) {
    if (SaveGame::IsInitialized()) {
        // A copy, because a change may re-sort the list.
        const std::shared_ptr<LevelList> levels = SaveGame::Levels();
        std::ranges::for_each(std::vector(levels->begin(), levels->end()), change);
        SaveGame::Save(SaveGameOption::Levels);
    }
}

} // namespace

void CheatManager::Describe(Type<CheatManager>& type) {
    type.Field("m_ShowCheatNotifications", &CheatManager::m_ShowCheatNotifications)
        .Field("m_NotificationDuration", &CheatManager::m_NotificationDuration);
}

// The notification follows the action inside the try block, so an action that throws leaves a log
// entry and no notification.
void CheatManager::ExecuteCheat(const std::string& name, const Callback& action) {
    try {
        action();
        if (m_ShowCheatNotifications) {
            ShowNotification("Cheat: " + name);
        }
    } catch (const std::exception& error) {
        Log::Error("[CheatManager] Failed to execute cheat '{0}': {1}", name, error.what());
    }
}

// The end time is fixed here: at time 10 with the default of 2 seconds it is 12, whatever the
// default becomes later.
void CheatManager::ShowNotification(std::string message, float duration) {
    m_notifications.push_back({std::move(message), Time::Now() + (duration < 0 ? m_NotificationDuration : duration)});
}

void CheatManager::UnlockAllLevels() {
    ChangeSavedLevels([](const std::shared_ptr<LevelData>& level) { level->SetIsUnlocked(true); });
}

// Locked levels are skipped, so UnlockAllLevels has to run first if every level is to be covered.
void CheatManager::UnlockAllStickers() {
    ChangeSavedLevels([](const std::shared_ptr<LevelData>& level) {
        if (level->IsUnlocked()) {
            level->SetTaskOneCompleted(true);
            level->SetTaskTwoCompleted(true);
            level->SetTaskThreeCompleted(true);
        }
    });
}

void CheatManager::CompleteCurrentLevel() {
    if (GameStateCore::CurrentState() == GameState::GameScene && ScoreManager::Exists()) {
        ScoreManager::Instance()->CompleteLevel(0);
    }
    GameModeState::RecordCheatUsage();
}

void CheatManager::ResetAllProgress() {
    if (SaveGame::IsInitialized()) {
        SaveGame::Reset();
        ShowNotification("All progress reset - restart recommended", 4);
    }
}

// The key names the world to finish, not the one to open: 'A' completes the first task of each
// level in A and unlocks the first level of B. The next letter must therefore have a world with at
// least one level.
void CheatManager::OpenWorldAfter(char key) {
    if (!SaveGame::IsInitialized()) {
        return;
    }
    const LevelStore::WorldMap& worlds = LevelStore::Instance()->Worlds();
    for (const Ref<LevelDefinition>& level : worlds.At(key)->Levels()) {
        const std::shared_ptr<LevelData> record = LevelData::GetLevelById(level->Id(), true);
        record->SetIsUnlocked(true);
        record->SetTaskOneCompleted(true);
    }
    LevelData::GetLevelById(worlds.At(static_cast<char>(key + 1))->Levels().at(0)->Id(), true)->SetIsUnlocked(true);
}

} // namespace Tovemark::Games::Brantlow::Game
