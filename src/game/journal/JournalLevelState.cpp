/*
 * Indexes the book's levels by id and in order of appearance, and holds which one is selected.
 * Initialize fills both tables, and lookups and the search for a start level read them. A start
 * level is chosen by falling preference: the current selection, then what LevelState suggests
 * after play, then the furthest level in the book.
 */
#include "game/journal/JournalLevelState.h"

#include "game/journal/JournalState.h"
#include "game/journal/panel/Panel.h"
#include "game/model/LevelState.h"
#include "game/save/records/LevelData.h"

namespace Tovemark::Games::Brantlow::UI {

JournalLevelState& JournalLevelState::Initialize(const JournalPagesMap& pagesMap, int startLevelId) {
    m_levelIds.clear();
    m_levelCache.clear();
    for (const auto& [chapter, pages] : pagesMap) {
        for (int page = 0; page < std::ssize(pages); ++page) {
            for (int index = 0; index < std::ssize(pages[page].Levels()); ++index) {
                // An empty slot is passed over but still counted, so IndexInPage stays the
                // position on the page.
                if (const Ref<LevelDefinition> level = pages[page].Levels()[index]) {
                    m_levelCache[level->Id()] = {chapter, page, index, level};
                    m_levelIds.push_back(level->Id());
                }
            }
        }
    }
    m_current = startLevelId;
    return *this;
}

JournalLevelState& JournalLevelState::AttachTo(JournalState* state) {
    if (state) {
        state->Attach(*this);
    }
    return *this;
}

JournalLevelState::LevelCache JournalLevelState::GetLevelInfo(int levelId) const {
    const auto found = m_levelCache.find(levelId);
    return found == m_levelCache.end() ? LevelCache() : found->second;
}

void JournalLevelState::Set(int levelId) {
    // The new id is stored before the signal, so observers that ask for SelectedLevel get it.
    // Setting the same id again raises nothing.
    if (std::exchange(m_current, levelId) != levelId) {
        InvokeOnLevelChanged();
    }
}

void JournalLevelState::Set(const Panel* panel) {
    if (panel) {
        Set(panel->LevelId());
    }
}

void JournalLevelState::InvokeOnLevelChanged() const {
    // Copied because an observer may select another level, which would change m_current before the
    // check below.
    const int selected = m_current;
    OnLevelChanged.Invoke(this, selected);
    if (selected == NO_LEVEL) {
        OnLevelUnset.Invoke();
    }
}

int JournalLevelState::ChooseStartLevel() {
    Set(GetOptimalStartLevel());
    return m_current;
}

int JournalLevelState::GetOptimalStartLevel() const {
    if (m_current != NO_LEVEL) {
        return m_current;
    }
    const int afterPlay = LevelAfterPlay();
    return afterPlay != NO_LEVEL ? afterPlay : FindFurthestLevel();
}

int JournalLevelState::LevelAfterPlay() {
    if (LevelState::NextLevelIndex() > 0) {
        return LevelState::NextLevelIndex();
    }
    // The first level is the current one before anything has been played.
    const int current = LevelState::CurrentLevelIndex();
    return current > 0 && current != LevelState::FIRST_LEVEL_ID ? current : NO_LEVEL;
}

int JournalLevelState::FindFurthestLevel() const {
    // The lookup throws for an unknown id, so it takes only ids from m_levelIds, which is filled
    // together with the cache.
    const auto level = [this](int id) { return m_levelCache.at(id).Level; };
    const auto isUnlocked = [](int id) { return LevelData::GetLevelById(id, true)->IsUnlocked(); };
    const auto isUnplayed = [](int id) { return !LevelData::GetLevelById(id, true)->AnyTaskCompleted(); };
    const auto first = m_levelIds.rend();

    // Searching from the back finds the last unlocked level that is no bonus.
    const auto story =
        std::find_if(m_levelIds.rbegin(), first, [&](int id) { return isUnlocked(id) && !level(id)->IsBonus(); });
    if (story != first) {
        // On a reverse iterator, next is the level before in the book. With levels 1 to 4 and 4
        // the furthest unlocked, an unplayed secret level 3 is preferred to 4.
        const auto before = std::next(story);
        return before != first && level(*before)->IsSecret() && isUnplayed(*before) ? *before : *story;
    }
    const auto bonus = std::ranges::find_if(m_levelIds, [&](int id) { return level(id)->IsBonus() && isUnplayed(id); });
    if (bonus != m_levelIds.end()) {
        return *bonus;
    }
    const auto any = std::find_if(m_levelIds.rbegin(), first, isUnlocked);
    return any == first ? NO_LEVEL : *any;
}

} // namespace Tovemark::Games::Brantlow::UI
