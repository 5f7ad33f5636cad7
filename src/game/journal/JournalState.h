#pragma once

#include "game/journal/JournalLevelState.h"
#include "game/model/Direction.h"

namespace Tovemark::Games::Brantlow::UI {

NAMED_ENUM(JournalNavigationType, int, None, Page, Spread, Chapter, Jump);

/// Where a book is open. Its chapters lie end to end as one list of pages, in which an even index is a left page; a
/// spread is two facing pages, and the active page is the side of the current index.
///
/// A move passes over pages that take no focus and chapters that are locked. One that succeeds raises the signals of
/// what changed, from the chapter down, and plays a page sound; one that fails rumbles. Observers may move again.
class JournalState : public Object {
public:
    using ChapterFlags = OrderedMap<char, bool>;
    using Interactable = Delegate<bool()>;

    struct StartPoint {
        std::optional<char> chapter;
        int pageInChapter;
        Direction1D activePage;
    };
    static constexpr StartPoint FRONT{std::nullopt, 0, Direction1D::Left};

    Signal<ChapterFlags> OnLockMapChanged;
    Signal<ChapterFlags> OnUnlockMapChanged;
    Signal<char> OnChapterChanged;
    /// Like OnPageChanged it passes the page in the chapter, not the spread.
    Signal<int> OnSpreadChanged;
    Signal<Direction1D> OnActivePageChanged;
    Signal<int> OnPageChanged;
    /// Relayed from the attached level state.
    Signal<int> OnLevelChanged;
    Signal<> OnLevelUnset;

    JournalState() = default;
    JournalState(ChapterFlags lockMap, const JournalPagesMap& pagesMap, Interactable isInteractable) {
        Initialize(std::move(lockMap), {}, pagesMap, std::move(isInteractable));
    }

    /// Rebuilds the book and raises every signal, silently. `unlockMap` says whose unlock the player has been shown.
    JournalState& Initialize(ChapterFlags lockMap, ChapterFlags unlockMap, const JournalPagesMap& pagesMap,
                             Interactable isInteractable, const StartPoint& start = FRONT);
    JournalState& Attach(JournalLevelState& levelState);
    void UpdateLockMap(ChapterFlags map);
    void UpdateUnlockMap(ChapterFlags map);

    bool Set(int pageIndex);
    bool Set(char chapter, int pageInChapter);
    bool Set(Direction1D activePage);
    bool NavigatePage(Direction1D direction, int intent = 1);
    bool NavigateSpread(Direction1D direction);
    bool NavigateChapter(Direction1D direction, bool landAtChapterEnd, int intent);
    bool NavigateChapter(Direction1D direction, int intent = 1) { return NavigateChapter(direction, false, intent); }
    std::optional<char> GetChapterInDirection(Direction1D direction, int intent) const;

    Ref<JournalLevelState> LevelState() const { return m_levelState; }
    const std::vector<char>& Chapters() const { return m_chapters; }
    /// Of the move under way, else of the last one.
    JournalNavigationType NavigationType() const {
        return m_isNavigating ? m_currentNavigationType : m_oldNavigationType;
    }
    Direction1D NavigationDirection() const {
        return m_index == m_oldIndex ? Direction1D::None : ToDirection1D(m_index > m_oldIndex);
    }
    bool IsInteractable() const { return !m_isInteractableCallback || m_isInteractableCallback(); }

    // Outside the book these give a default page, chapter code 0, page 0 and no side.
    const ORM::JournalPage& GetJournalPage(int index) const { return At(index).page; }
    char GetChapter(int index) const { return At(index).chapter; }
    int GetPageInChapter(int index) const { return At(index).pageInChapter; }
    int GetSpreadInChapter(int index) const { return GetPageInChapter(index) / 2; }
    Direction1D GetActivePage(int index) const {
        return Holds(index) ? ToDirection1D(index % 2 == 1) : Direction1D::None;
    }
    /// A spread whose two pages both take no focus is visited on its left page.
    bool SkipsNavigation(int index) const;

    const ORM::JournalPage& JournalPage() const { return GetJournalPage(m_index); }
    char Chapter() const { return GetChapter(m_index); }
    int PageInChapter() const { return GetPageInChapter(m_index); }
    int SpreadInChapter() const { return GetSpreadInChapter(m_index); }
    Direction1D ActivePage() const { return GetActivePage(m_index); }
    char CurrentChapter() const { return Chapter(); }
    int CurrentPageInChapter() const { return PageInChapter(); }
    int CurrentSpreadInChapter() const { return SpreadInChapter(); }
    Direction1D CurrentActivePage() const { return ActivePage(); }

    // Where the last move began.
    const ORM::JournalPage& OldJournalPage() const { return GetJournalPage(m_oldIndex); }
    char OldChapter() const { return GetChapter(m_oldIndex); }
    int OldPageInChapter() const { return GetPageInChapter(m_oldIndex); }
    int OldSpreadInChapter() const { return GetSpreadInChapter(m_oldIndex); }
    Direction1D OldActivePage() const { return GetActivePage(m_oldIndex); }

    int PagesInCurrentChapter() const { return Holds(m_index) ? PagesIn(Chapter()) : 1; }
    int SpreadsInCurrentChapter() const { return (PagesInCurrentChapter() + 1) / 2; }
    bool IsFirstPage() const { return m_index == 0; }
    bool IsLastPage() const { return m_index == std::ssize(m_allPages) - 1; }
    bool IsFirstPageInChapter() const { return PageInChapter() <= 0; }
    bool IsLastPageInChapter() const { return PageInChapter() >= PagesInCurrentChapter() - 1; }
    bool IsFirstSpreadInChapter() const { return SpreadInChapter() == 0; }
    bool IsLastSpreadInChapter() const { return SpreadInChapter() >= SpreadsInCurrentChapter() - 1; }

    bool IsLocked(char chapter) const;
    /// Whether there is no unlock left to show for it.
    bool IsUnlocked(char chapter) const;
    bool AreLeftChaptersLocked() const { return AreChaptersLocked(Direction1D::Left); }
    bool AreRightChaptersLocked() const { return AreChaptersLocked(Direction1D::Right); }
    /// Whether there is an open spread to turn to.
    bool CanTurnBack() const { return !IsFirstSpreadInChapter() || !AreLeftChaptersLocked(); }
    bool CanTurnForward() const { return !IsLastSpreadInChapter() || !AreRightChaptersLocked(); }

private:
    struct Leaf {
        ORM::JournalPage page;
        char chapter = 0;
        int pageInChapter = 0;
    };

    bool Holds(int index) const { return index >= 0 && index < std::ssize(m_allPages); }
    const Leaf& At(int index) const;
    int PagesIn(char chapter) const {
        return static_cast<int>(std::ranges::count(m_allPages, chapter, &Leaf::chapter));
    }
    /// The page itself, or its partner on the spread when it takes no focus.
    int Focusable(int index) const { return SkipsNavigation(index) ? index ^ 1 : index; }
    bool AreChaptersLocked(Direction1D direction) const;

    // Where a move would end; none when it cannot be made.
    std::optional<int> ChapterTarget(Direction1D direction, bool landAtChapterEnd, int intent) const;
    /// A page of another chapter stands for the nearest open chapter that way.
    std::optional<int> WithinReach(int index, Direction1D direction) const;

    void StartNavigation(JournalNavigationType type);
    /// Moves there, or fails when there is no such page.
    bool EndNavigation(std::optional<int> target);
    void Announce(bool chapterChanged, bool spreadChanged, bool pageChanged) const;
    void OnLevelChangedRelay(const Sender&, int levelId) const { OnLevelChanged.Invoke(this, levelId); }
    void OnLevelUnsetRelay() const { OnLevelUnset.Invoke(); }

    Ref<JournalLevelState> m_levelState;
    int m_index = 0;
    int m_oldIndex = -1;
    bool m_isNavigating = false;
    JournalNavigationType m_currentNavigationType = JournalNavigationType::None;
    JournalNavigationType m_oldNavigationType = JournalNavigationType::None;
    std::vector<char> m_chapters;
    ChapterFlags m_lockMap;
    ChapterFlags m_unlockMap;
    std::vector<Leaf> m_allPages;
    std::map<char, int> m_chapterToFirstPageIndex;
    Interactable m_isInteractableCallback;
};

} // namespace Tovemark::Games::Brantlow::UI
