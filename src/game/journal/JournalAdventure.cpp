/*
 * Fills the adventure book's state from the journal definition and the save at each opening, and
 * chooses where the book opens. InitializeState sets up the level selection first, lets
 * SetStartPoint turn it into a static bookmark, and then starts the book state. While active, the
 * book moves aside for the level dialog and opens the wishlist dialog when a page asks for it.
 */
#include "game/journal/JournalAdventure.h"

#include "game/content/UIStore.h"
#include "game/journal/LevelSelectDialog.h"
#include "game/journal/pages/JournalPageControllerCTA.h"
#include "game/journal/parts/StickerCounts.h"
#include "game/model/LevelState.h"
#include "game/save/SaveGame.h"
#include "game/screens/dialogs/WishlistDialog.h"

namespace Tovemark::Games::Brantlow::UI {

JournalBase::Bookmark JournalAdventure::s_lastOpened;

void JournalAdventure::Describe(Type<JournalAdventure>& type) {
    type.Field("m_WishlistDialog", &JournalAdventure::m_WishlistDialog);
}

void JournalAdventure::OnActivate() {
    JournalBase::OnActivate();
    // The side is read when a level is picked, not here, since the active page can change until
    // then.
    FollowLevelDialog([this] { return m_state.ActivePage(); });
    m_whileActive.Add(LevelSelectDialog::OnOpened, Bind(this, &JournalAdventure::OpenLevelSelectDialog));
    m_whileActive.Add(JournalPageControllerCTA::OnRequestWishlistDialog,
                      Bind(this, &JournalAdventure::OpenWishlistDialog));
}

void JournalAdventure::InitializeState() {
    JournalState::ChapterFlags locks;
    JournalState::ChapterFlags worldsUnlocked;
    JournalPagesMap pages;
    for (const auto& [key, chapter] : UIStore::Instance()->JournalDefinition()->ChapterMap()) {
        locks[key] = !chapter.IsUnlocked();
        worldsUnlocked[key] = SaveGame::Stats()->IsWorldUnlocked(key);
        pages[key] = chapter.Pages();
    }
    m_levelState.Initialize(pages);
    SetStartPoint();
    // The bookmark must be set by now. A spread announced during this call is only recorded by the
    // base's handler, which builds nothing while the setup flag is up.
    m_state.Initialize(std::move(locks), std::move(worldsUnlocked), pages, InteractableQuery(), StartAtBookmark());
    // This method runs at every opening, so the check keeps the handler from being added again.
    if (!m_state.LevelState()) {
        m_levelState.AttachTo(&m_state);
        m_levelState.OnLevelChanged += [](const Sender&, int levelId) { s_lastOpenedLevelId = levelId; };
    }
    m_levelState.InvokeOnLevelChanged();
}

void JournalAdventure::SetStartPoint() {
    // Someone who is still at the first level starts at the front, with the story ahead.
    if (m_levelState.ChooseStartLevel() == LevelState::FIRST_LEVEL_ID) {
        m_levelState.Unset();
    }
    s_lastOpenedLevelId = m_levelState.SelectedLevel();
    const JournalLevelState::LevelCache place = m_levelState.GetLevelInfo(s_lastOpenedLevelId);
    // With no level selected the bookmark takes page 1 instead of the page looked up for the
    // level.
    s_lastOpened = {place.Chapter, s_lastOpenedLevelId == JournalLevelState::NO_LEVEL ? 1 : place.Page};
}

JournalChapter JournalAdventure::GetJournalChapter(char chapter) const {
    return UIStore::Instance()->JournalDefinition()->ChapterMap()[chapter];
}

JournalChapterMap JournalAdventure::Chapters() const {
    return UIStore::Instance()->JournalDefinition()->ChapterMap();
}

// The base binds this handler in its OnCreate, and virtual dispatch brings the call here.
void JournalAdventure::OnChapterChanged(const Sender& sender, char chapter) {
    JournalBase::OnChapterChanged(sender, chapter);
    StickerCounts::ShowForChapter(m_root->Find("Infos"), chapter);
}

void JournalAdventure::OpenWishlistDialog() {
    if (m_WishlistDialog) {
        m_WishlistDialog->Open(false);
    }
}

} // namespace Tovemark::Games::Brantlow::UI
