/*
 * Moves one index through the list of all pages and tells observers what changed. A move runs
 * StartNavigation, works out a target and passes it to EndNavigation, which commits it or refuses.
 * WithinReach and ChapterTarget turn a wish into a page of an open chapter, or into none.
 * Initialize has to supply the pages before a move can succeed.
 */
#include "game/journal/JournalState.h"

#include "game/ui/UiSounds.h"

namespace Tovemark::Games::Brantlow::UI {
namespace {

constexpr char OPENING_PAGES = WorldDefinition::NO_WORLD;

// Everything but Left steps forward, Direction1D::None included.
int StepOf(Direction1D direction) {
    return direction == Direction1D::Left ? -1 : 1;
}

} // namespace

JournalState& JournalState::Initialize(ChapterFlags lockMap, ChapterFlags unlockMap, const JournalPagesMap& pagesMap,
                                       Interactable isInteractable, const StartPoint& start) {
    m_isInteractableCallback = std::move(isInteractable);
    m_allPages.clear();
    m_chapters.clear();
    m_chapterToFirstPageIndex = {{OPENING_PAGES, 0}};
    if (!pagesMap.Contains(OPENING_PAGES)) {
        m_chapters.push_back(OPENING_PAGES);
    }
    for (const auto& [chapter, pages] : pagesMap) {
        m_chapters.push_back(chapter);
        // Chapters of 4 and 6 pages begin at 0 and 4, so page 2 of the second has index 6. Sides
        // come from this index but spreads from the page in the chapter, and the two agree only
        // while chapters begin at even indices.
        m_chapterToFirstPageIndex[chapter] = static_cast<int>(m_allPages.size());
        for (int pageInChapter = 0; const ORM::JournalPage& page : pages) {
            m_allPages.push_back({page, chapter, pageInChapter++});
        }
    }

    // A start chapter that is absent, or that the book lacks, counts from the front.
    const auto first = m_chapterToFirstPageIndex.find(start.chapter.value_or(0));
    const int index = (first == m_chapterToFirstPageIndex.end() ? 0 : first->second) + start.pageInChapter +
                      (start.activePage == Direction1D::Left ? 0 : 1);
    // An empty book ends up at -1.
    m_index = std::min(std::max(Focusable(index), 0), static_cast<int>(m_allPages.size()) - 1);

    // The index is already set, so observers of the lock map read the new position. The unlock map
    // is still the previous one while they run.
    UpdateLockMap(std::move(lockMap));
    UpdateUnlockMap(std::move(unlockMap));
    Announce(true, true, true);
    return *this;
}

// The level state's signals are passed on through this object's own, so observers of the book need
// not know the level state.
JournalState& JournalState::Attach(JournalLevelState& levelState) {
    m_levelState = &levelState;
    levelState.OnLevelChanged += Bind(this, &JournalState::OnLevelChangedRelay);
    levelState.OnLevelUnset += Bind(this, &JournalState::OnLevelUnsetRelay);
    return *this;
}

void JournalState::UpdateLockMap(ChapterFlags map) {
    m_lockMap = std::move(map);
    OnLockMapChanged.Invoke(this, m_lockMap);
}

void JournalState::UpdateUnlockMap(ChapterFlags map) {
    m_unlockMap = std::move(map);
    OnUnlockMapChanged.Invoke(this, m_unlockMap);
}

const JournalState::Leaf& JournalState::At(int index) const {
    // Static, because callers keep a reference to what is returned.
    static const Leaf OUTSIDE;
    return Holds(index) ? m_allPages[index] : OUTSIDE;
}

bool JournalState::SkipsNavigation(int index) const {
    const auto skips = [this](int page) { return ORM::SkipsNavigation(GetJournalPage(page).Layout()); };
    // A right page without focus is always passed over, a left one only when its partner takes
    // focus. If 4 and 5 both take none, 5 is skipped and 4 is not, which keeps the spread
    // reachable.
    return skips(index) && (index % 2 == 1 || (Holds(index + 1) && !skips(index + 1)));
}

bool JournalState::IsLocked(char chapter) const {
    const bool* locked = m_lockMap.Find(chapter);
    // A chapter without an entry is locked; the opening pages never are.
    return chapter != OPENING_PAGES && (!locked || *locked);
}

bool JournalState::IsUnlocked(char chapter) const {
    const bool* shown = m_unlockMap.Find(chapter);
    return chapter == OPENING_PAGES || chapter == 'A' || m_unlockMap.empty() || (shown && *shown);
}

bool JournalState::AreChaptersLocked(Direction1D direction) const {
    // The loop ends at the edge of the book, so the answer is also true when no chapter lies that
    // way.
    for (int intent = 1; const std::optional<char> chapter = GetChapterInDirection(direction, intent); ++intent) {
        if (!IsLocked(*chapter)) {
            return false;
        }
    }
    return true;
}

std::optional<char> JournalState::GetChapterInDirection(Direction1D direction, int intent) const {
    const auto current = std::ranges::find(m_chapters, Chapter());
    // Worked out as a number, since an iterator must not leave the vector. From the third chapter,
    // two to the left is 2 - 2 = 0, the first one.
    const std::ptrdiff_t position = current - m_chapters.begin() + StepOf(direction) * intent;
    const bool exists = current != m_chapters.end() && position >= 0 && position < std::ssize(m_chapters);
    return exists ? std::optional(m_chapters[position]) : std::nullopt;
}

bool JournalState::Set(int pageIndex) {
    StartNavigation(JournalNavigationType::Jump);
    return EndNavigation(Focusable(pageIndex));
}

bool JournalState::Set(char chapter, int pageInChapter) {
    const auto first = m_chapterToFirstPageIndex.find(chapter);
    return first != m_chapterToFirstPageIndex.end() && Set(first->second + pageInChapter);
}

bool JournalState::Set(Direction1D activePage) {
    // Clearing or setting the lowest bit picks the side of the same spread: from 7, left is 6, and
    // from 6, right is 7.
    return activePage != ActivePage() && Set(activePage == Direction1D::Left ? m_index & ~1 : m_index | 1);
}

bool JournalState::NavigatePage(Direction1D direction, int intent) {
    StartNavigation(JournalNavigationType::Page);
    int target = m_index + StepOf(direction) * intent;
    // Going right from 3 when 4 takes no focus gives 5.
    while (SkipsNavigation(target)) {
        target += StepOf(direction);
    }
    return EndNavigation(WithinReach(target, direction));
}

bool JournalState::NavigateSpread(Direction1D direction) {
    StartNavigation(JournalNavigationType::Spread);
    // Counted from the left page of the current spread, so 4 and 5 both lead to 6 on the right and
    // 2 on the left.
    const int left = (m_index & ~1) + 2 * StepOf(direction);
    if (!SkipsNavigation(left) || GetChapter(left) == OPENING_PAGES) {
        return EndNavigation(WithinReach(left, direction));
    }
    const int beyond = left + StepOf(direction);
    return EndNavigation(SkipsNavigation(beyond) ? std::nullopt : WithinReach(beyond, direction));
}

bool JournalState::NavigateChapter(Direction1D direction, bool landAtChapterEnd, int intent) {
    StartNavigation(JournalNavigationType::Chapter);
    return EndNavigation(ChapterTarget(direction, landAtChapterEnd, intent));
}

std::optional<int> JournalState::WithinReach(int index, Direction1D direction) const {
    if (!Holds(index)) {
        return std::nullopt;
    }
    // Going left enters the other chapter at its end, going right at its start, so that paging
    // reads on without a break.
    return GetChapter(index) == Chapter() ? index : ChapterTarget(direction, direction == Direction1D::Left, 1);
}

std::optional<int> JournalState::ChapterTarget(Direction1D direction, bool landAtChapterEnd, int intent) const {
    const std::optional<char> chapter = GetChapterInDirection(direction, intent);
    if (!chapter) {
        return std::nullopt;
    }
    if (IsLocked(*chapter)) {
        // Each locked chapter moves the search one further, until GetChapterInDirection runs out
        // of chapters and gives none.
        return ChapterTarget(direction, landAtChapterEnd, intent + 1);
    }
    // A chapter of 6 pages that begins at 4 ends at 4 + 6 - 1 = 9.
    const int target =
        Focusable(m_chapterToFirstPageIndex.at(*chapter) + (landAtChapterEnd ? PagesIn(*chapter) - 1 : 0));
    return SkipsNavigation(target) ? std::nullopt : std::optional(target);
}

void JournalState::StartNavigation(JournalNavigationType type) {
    m_currentNavigationType = type;
    m_isNavigating = true;
    // Noted even if the move then fails; the old and current positions are then equal and
    // NavigationDirection gives None.
    m_oldIndex = m_index;
}

bool JournalState::EndNavigation(std::optional<int> target) {
    // Finished before any signal is raised, so that an observer can start a move of its own.
    // NavigationType still gives this move's type, now from m_oldNavigationType.
    m_isNavigating = false;
    m_oldNavigationType = std::exchange(m_currentNavigationType, JournalNavigationType::None);
    if (!target || !Holds(*target)) {
        UIInputManager::Rumble();
        return false;
    }
    // An observer may move again, and so change the members.
    const int from = std::exchange(m_index, *target);
    const bool chapterChanged = GetChapter(from) != Chapter();
    // Within a chapter, going from page 3 to 4 changes the spread from 1 to 2, while going from 4
    // to 5 changes only the page.
    Announce(chapterChanged, chapterChanged || GetSpreadInChapter(from) != SpreadInChapter(), from != *target);
    PlaySound(*target < from ? &AudioEvents::UIPageLeft : &AudioEvents::UIPageRight);
    return true;
}

// The flags are fixed by the caller, but the position is read anew for each signal. If an observer
// moves again, the remaining signals carry the newer position.
void JournalState::Announce(bool chapterChanged, bool spreadChanged, bool pageChanged) const {
    if (chapterChanged) {
        OnChapterChanged.Invoke(this, Chapter());
    }
    if (spreadChanged) {
        OnSpreadChanged.Invoke(this, PageInChapter());
    }
    if (pageChanged) {
        OnActivePageChanged.Invoke(this, ActivePage());
        OnPageChanged.Invoke(this, PageInChapter());
    }
}

} // namespace Tovemark::Games::Brantlow::UI
