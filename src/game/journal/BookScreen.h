#pragma once

#include "game/journal/pages/PageStock.h"
#include "game/journal/parts/JournalAnimController.h"
#include "game/journal/parts/JournalDecorationController.h"
#include "game/journal/parts/JournalPageFlipController.h"
#include "game/journal/parts/JournalTabController.h"
#include "game/ui/BaseMenu.h"
#include "game/ui/controls/ButtonElement.h"

namespace Tovemark::Games::Brantlow::UI {

/// What every book has: the state, the tabs, the corner arrows, the turning page, the decorations and the Back button,
/// and the slides that make room for the level dialog. docs/journal.md lists what its document must hold.
class BookScreen : public BaseMenu {
public:
    bool Open() override;

    JournalState& State() { return m_state; }
    virtual bool IsGameMode() const = 0;

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnDestroyed() override;

    virtual void OnTabPressed(const Sender& sender, char chapter) = 0;
    virtual void OnPageFlip(const Sender& sender, Direction1D direction) = 0;
    virtual void OnNavigate2D(const Sender& sender, Direction2D direction) = 0;

    JournalState::Interactable InteractableQuery() { return Bind(this, &BookScreen::IsInteractable); }
    /// Makes the two pages and hands them to the animator, which shows them at its next Flip.
    std::pair<Ref<Element>, Ref<Element>> BuildPages(PageLayout left, PageLayout right);
    /// Has pages of these layouts cloned in idle frames, the first most wanted, for the next BuildPages to take.
    void StockPages(const std::vector<PageLayout>& layouts);
    /// While the book is closed, has a page of each layout cloned in idle frames, so that its template and what that
    /// names are read before the book opens, and the opening spread finds its pages ready.
    void WarmPages(std::function<std::vector<PageLayout>()> layouts);
    /// Runs the routine once the new pages are on show, in place of the last one given here.
    void RestartAnimations(Routine animations);

    /// Follows the level dialog's closing; `pickedSide` says where the level lies that it shows.
    void FollowLevelDialog(std::function<Direction1D()> pickedSide);
    /// Shifts the book so that only that side stays in view, and locks it.
    void MoveAside(Direction1D pickedSide);
    /// Back to the middle, still locked.
    virtual void MoveHome();

    JournalState m_state;
    std::optional<JournalTabController> m_tabController;
    std::optional<JournalAnimController> m_animController;
    Ref<ButtonElement> m_backButton;

private:
    Routine OncePagesShow(Routine animations);
    Routine FillStock();
    Routine Warm(std::function<std::vector<PageLayout>()> layouts);
    void OnCancel();
    void MoveToZero();
    void MoveToZeroImmediate();
    void MoveHide(Direction1D pickedSide);
    void UnlockInteraction() { m_lockInteraction = false; }

    std::optional<JournalPageFlipController> m_pageFlipController;
    std::optional<JournalDecorationController> m_decorationController;
    RoutineHandle m_animations;
    PageStock m_pageStock;
    RoutineHandle m_stocking;
    PageStock m_warmStock;
};

} // namespace Tovemark::Games::Brantlow::UI
