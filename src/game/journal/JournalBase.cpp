/*
 * Runs a journal of chapters whose pages are shown two at a time. Tabs, arrows and the next button
 * only change the book state; its announcement reaches OnSpreadChanged, which moves the bookmark,
 * has UpdatePages build the new spread and starts the flip. Opening goes through
 * RefreshPagesImmediate instead, which sets up the state under a flag and then builds once. After
 * each build, the layouts the reader may turn to next are put in stock.
 */
#include "game/journal/JournalBase.h"

#include "game/journal/pages/JournalPageFactory.h"
#include "game/platform/input/ControllerManager.h"

namespace Tovemark::Games::Brantlow::UI {
namespace {

/// Holds the flag up while the book state is set up, also when that throws.
class Initializing {
public:
    explicit Initializing(bool& flag) : m_flag(flag) { m_flag = true; }
    Initializing(const Initializing&) = delete;
    ~Initializing() { m_flag = false; }

private:
    bool& m_flag;
};

} // namespace

void JournalBase::OnCreate() {
    m_state.OnChapterChanged += Bind(this, &JournalBase::OnChapterChanged);
    m_state.OnSpreadChanged += Bind(this, &JournalBase::OnSpreadChanged);
    BookScreen::OnCreate();
    m_nextButton = m_root->Find<ButtonElement>("NextButton");
    WarmPages([this] { return LayoutsInBook(); });
}

void JournalBase::OnActivate() {
    BookScreen::OnActivate();
    m_whileActive.Add(m_nextButton, &ButtonElement::OnPress, Bind(this, &JournalBase::OnNext));
    // The button shows in touch mode only, so a change of input mode has to work it out anew.
    m_whileActive.Add(ControllerManager::OnInputModeChanged,
                      BindIgnoringArguments(this, &JournalBase::UpdateNextButton));
}

void JournalBase::OnDestroyed() {
    if (m_spreadController) {
        m_spreadController->Dispose();
    }
    BookScreen::OnDestroyed();
}

bool JournalBase::Open() {
    if (!BookScreen::Open()) {
        return false;
    }
    // BookScreen::Open has just moved the warmed pages into stock, so the first spread can be
    // built from them.
    RefreshPagesImmediate();
    return true;
}

void JournalBase::RefreshPagesImmediate() {
    // The state announces its spread as it is set up, before the level selection is; the spread is built once, after.
    m_ignoreNextAnimation = true;
    {
        const Initializing initializing(m_isInitializing);
        InitializeState();
    }
    UpdatePages();
    // The pages built above come on show only with a flip, and None gives it no direction.
    m_animController->Flip(Direction1D::None);
}

void JournalBase::OnSpreadChanged(const Sender&, int newPage) {
    // The new spread may move the state to its other side.
    const Direction1D direction = m_state.NavigationDirection();
    LastOpened().pageInChapter = newPage;
    if (m_isInitializing) {
        // The setup's own announcement uses up the flag, so that the next turn is flipped as
        // usual.
        m_ignoreNextAnimation = false;
        return;
    }
    UpdatePages();
    if (!std::exchange(m_ignoreNextAnimation, false)) {
        m_animController->Flip(direction);
    }
}

// The order matters. The next button asks the new controller, so that must be in place first.
// RestartAnimations stops the old routine in the same call that disposes of its controller, before
// the end of the frame frees it. Stocking comes last, once BuildPages has taken what it needs.
void JournalBase::UpdatePages() {
    const auto [left, right] = SpreadPages(m_state.Chapter(), m_state.SpreadInChapter());
    const auto [elementL, elementR] = BuildPages(left.Layout(), right.Layout());

    DropSpread();
    m_spreadController = JournalPageFactory::Create(
        *elementL, *elementR, left, right, m_state, Bind(this, &JournalBase::OnRequestFocus),
        Bind(this, [this](const Sender&, Direction1D direction) { m_state.NavigatePage(direction); }), this);
    UpdateNextButton();
    RestartAnimations(Animations());
    StockPages(LayoutsAhead());
}

// Spread 2 holds pages 4 and 5. In a chapter of five pages index 5 is past the end, so the right
// side gets a default page.
std::pair<JournalPage, JournalPage> JournalBase::SpreadPages(char chapter, int spread) const {
    const JournalChapter pages = GetJournalChapter(chapter);
    const auto pageAt = [&](int index) {
        return index >= 0 && index < std::ssize(pages.Pages()) ? pages.Pages()[index] : JournalPage();
    };
    return {pageAt(2 * spread), pageAt(2 * spread + 1)};
}

std::vector<PageLayout> JournalBase::LayoutsAhead() const {
    std::vector<PageLayout> layouts;
    // Starting with the spread on show keeps it out of the list, and the set drops repeats, such
    // as the next chapter's first spread when its tab comes up again below.
    std::set<std::pair<char, int>> spreads{{m_state.Chapter(), m_state.SpreadInChapter()}};
    const auto add = [&](char chapter, int spread) {
        if (spreads.emplace(chapter, spread).second) {
            const auto [left, right] = SpreadPages(chapter, spread);
            layouts.insert(layouts.end(), {left.Layout(), right.Layout()});
        }
    };
    const auto lastSpread = [this](char chapter) {
        // Rounds up for an odd page count: five pages give 6 / 2 - 1 = 2, four give 5 / 2 - 1 = 1.
        // An empty chapter would give -1 and is held at 0.
        return std::max((static_cast<int>(GetJournalChapter(chapter).Pages().size()) + 1) / 2 - 1, 0);
    };
    const auto openChapter = [this](Direction1D direction) {
        std::optional<char> chapter;
        // Steps over locked chapters one at a time. An empty result, when no chapter is left that
        // way, also ends the loop.
        for (int intent = 1; (chapter = m_state.GetChapterInDirection(direction, intent)) && m_state.IsLocked(*chapter);
             ++intent) {
        }
        return chapter;
    };
    // A turn either way, which may cross into the next open chapter, then each open chapter's first spread for its tab.
    const char chapter = m_state.Chapter();
    const int spread = m_state.SpreadInChapter();
    if (spread < lastSpread(chapter)) {
        add(chapter, spread + 1);
    } else if (const std::optional<char> next = openChapter(Direction1D::Right)) {
        add(*next, 0);
    }
    if (spread > 0) {
        add(chapter, spread - 1);
    } else if (const std::optional<char> previous = openChapter(Direction1D::Left)) {
        add(*previous, lastSpread(*previous));
    }
    for (const char other : m_state.Chapters()) {
        if (!m_state.IsLocked(other)) {
            add(other, 0);
        }
    }
    return layouts;
}

// Lists each layout once, with those of the last opened chapter in front so that they are cloned
// first. The second loop meets that chapter again and adds nothing for it.
std::vector<PageLayout> JournalBase::LayoutsInBook() const {
    std::vector<PageLayout> layouts;
    const auto add = [&](const JournalChapter& chapter) {
        for (const JournalPage& page : chapter.Pages()) {
            if (std::ranges::find(layouts, page.Layout()) == layouts.end()) {
                layouts.push_back(page.Layout());
            }
        }
    };
    const JournalChapterMap chapters = Chapters();
    if (const JournalChapter* last = chapters.Find(LastOpenedChapter())) {
        add(*last);
    }
    for (const auto& [key, chapter] : chapters) {
        add(chapter);
    }
    return layouts;
}

void JournalBase::DropSpread() {
    if (m_spreadController) {
        m_spreadController->Dispose();
        // It may be the one that asked for the turn, and still be running.
        FreeAtFrameEnd(std::move(m_spreadController));
    }
}

Routine JournalBase::Animations() {
    // The tab's unlocking waits until the spread's own animation has finished.
    co_await m_spreadController->Animate();
    co_await m_tabController->AnimateUnlockTab();
}

void JournalBase::OnTabPressed(const Sender&, char chapter) {
    if (IsInteractable()) {
        m_state.Set(chapter, 0);
    }
}

void JournalBase::OnPageFlip(const Sender&, Direction1D direction) {
    if (IsInteractable()) {
        m_state.NavigateSpread(direction);
    }
}

void JournalBase::OnNext() {
    if (m_nextButton->IsVisible()) {
        OnPageFlip(this, Direction1D::Right);
    }
}

void JournalBase::OnNavigate2D(const Sender&, Direction2D direction) {
    if (direction != Direction2D::None && IsInteractable() && m_spreadController) {
        m_spreadController->Navigate2D(direction);
    }
}

void JournalBase::OnRequestFocus(const Sender&, Direction1D activePage) {
    if (IsInteractable()) {
        m_state.Set(activePage);
    }
}

// Runs for each new spread and each change of input mode. The latter can come before the first
// spread is built, and then the button is hidden.
void JournalBase::UpdateNextButton() {
    if (m_nextButton) {
        m_nextButton->SetIsVisible(m_spreadController && m_spreadController->ShowsNextButton() &&
                                   m_state.CanTurnForward() && ControllerManager::InputMode() == InputMode::Touch);
    }
}

} // namespace Tovemark::Games::Brantlow::UI
