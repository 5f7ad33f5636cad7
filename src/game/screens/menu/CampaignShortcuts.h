#pragma once

#include "game/content/LevelStore.h"
#include "game/content/UIStore.h"
#include "game/content/WorldStatsCache.h"
#include "game/model/LevelState.h"
#include "game/save/SaveGame.h"

namespace Tovemark::Games::Brantlow::UI {

/// Makes the very first level the current one, and unlocks it.
inline void SelectFirstLevel() {
    const int id = LevelStore::Instance()->Worlds().At('A')->Levels().at(0)->Id();
    LevelState::SetCurrentLevelIndex(id);
    LevelData::GetLevelById(id, true)->SetIsUnlocked(true);
}

/// The chapter of the timed book that holds the runs.
inline JournalChapter TimedChapter() {
    return UIStore::Instance()->JournalGameModeDefinition()->ChapterMap().At('A');
}

/// Makes the first level of the current level's timed run the current one. False when its world has no run.
inline bool SelectStartOfRun() {
    const Ref<WorldDefinition> world = LevelStore::Instance()->GetLevelById(LevelState::CurrentLevelIndex())->World();
    const JournalChapterMap chapters = UIStore::Instance()->JournalGameModeDefinition()->ChapterMap();
    if (!world || !chapters.Contains('A')) {
        return false;
    }
    const std::vector<JournalPage>& pages = chapters.At('A').Pages();
    const auto page = std::ranges::find(pages, world->Key(), &JournalPage::WorldKey);
    if (page != pages.end() && !page->Levels().empty()) {
        LevelState::SetCurrentLevelIndex(page->Levels().front()->Id());
    }
    return page != pages.end();
}

/// The timed mode has been earned, and the main menu has yet to celebrate that.
inline bool IsGameModeNewlyAvailable() {
    return TimedChapter().IsUnlocked() && !SaveGame::Stats()->IsGameModeUnlocked();
}

} // namespace Tovemark::Games::Brantlow::UI
