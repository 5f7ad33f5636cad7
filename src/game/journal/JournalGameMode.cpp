/*
 * Feeds the book from the game-mode definition in the UI store and starts its state at a static
 * bookmark.
 */
#include "game/journal/JournalGameMode.h"

#include "game/content/UIStore.h"

namespace Tovemark::Games::Brantlow::UI {

JournalBase::Bookmark& JournalGameMode::LastOpened() const {
    static Bookmark s_lastOpened;
    return s_lastOpened;
}

void JournalGameMode::InitializeState() {
    JournalState::ChapterFlags locks;
    JournalPagesMap pages;
    for (const JournalChapter& chapter : UIStore::Instance()->JournalGameModeDefinition()->Chapters()) {
        // Entered as false because JournalState::IsLocked takes a chapter missing from the map as
        // locked.
        locks[chapter.Chapter()] = false;
        pages[chapter.Chapter()] = chapter.Pages();
    }
    // With an empty unlock map, IsUnlocked is true for every chapter.
    m_state.Initialize(std::move(locks), {}, pages, InteractableQuery(), StartAtBookmark());
}

JournalChapter JournalGameMode::GetJournalChapter(char chapter) const {
    return UIStore::Instance()->JournalGameModeDefinition()->ChapterMap()[chapter];
}

JournalChapterMap JournalGameMode::Chapters() const {
    return UIStore::Instance()->JournalGameModeDefinition()->ChapterMap();
}

} // namespace Tovemark::Games::Brantlow::UI
