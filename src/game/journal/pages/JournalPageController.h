#pragma once

#include "game/journal/JournalState.h"
#include "game/model/InputType.h"
#include "game/ui/BaseMenu.h"

namespace Tovemark::Games::Brantlow::UI {

/// Where a page controller works.
struct PageContext {
    Element& pageElement;
    JournalState& state;
    Direction1D direction;
    /// The book; only some kinds of page are told of it.
    BaseMenu* owner = nullptr;
};

/// Fills one page with live data, and answers input while it is the active side. As it stands it serves the pages
/// that do nothing. Its spread owns it; it keeps its page alive, and skips the parts that the page lacks.
class JournalPageController : public Object {
public:
    /// Asks the book to make a side the active one.
    Signal<Direction1D> OnRequestFocus;
    /// Asks the book for the neighbouring page.
    Signal<Direction1D> OnNavigateAway;

    explicit JournalPageController(const PageContext& context);

    bool IsActive() const { return m_state->ActivePage() == m_direction; }
    Ref<BaseMenu> Owner() const { return m_owner; }
    /// These throw std::logic_error without an owner.
    Ref<Transform> transform() const;
    bool IsInteractable() const;

    /// Whether a touch player needs a button to go on from here.
    virtual bool ShowsNextButton() const { return false; }
    /// Once, when both pages of the spread exist.
    virtual void Initialize() {}
    virtual bool Navigate2D(Direction2D direction);
    virtual void OnFocus() {}
    virtual void OnBlur() {}
    virtual Routine Animate() { co_return; }
    /// Ends its subscriptions. It may be called more than once.
    virtual void Dispose();
    /// Covers the page for good. `levelMax` is the progress it asks for, or -1 to show none.
    virtual void SetPageLocked(int levelMax, PageLayout layout);

protected:
    bool IsCovered() const { return m_unlockController != nullptr; }
    /// Covers the page with the progress that finishes that world.
    void LockUntilWorldIsDone(char world);
    /// For a page that is only read: Submit then turns past it.
    void TurnOnSubmit();

    std::shared_ptr<Element> m_pageElement;
    Ref<JournalState> m_state;
    Direction1D m_direction;
    Ref<BaseMenu> m_owner;
    Subscriptions m_subscriptions;

private:
    void OnActivePageChanged(const Sender&, Direction1D);
    void OnInputPressed(const Sender&, InputType inputType) const;

    std::unique_ptr<JournalPageController> m_unlockController;
};

/// The lock page that takes the place of a page's content.
class JournalPageControllerUnlock : public JournalPageController {
public:
    JournalPageControllerUnlock(const PageContext& context, int levelMax = -1, PageLayout layout = PageLayout::Locked)
        : JournalPageController(context), m_levelMax(levelMax), m_layout(layout) {}

    void Initialize() override;

private:
    int m_levelMax;
    PageLayout m_layout;
};

} // namespace Tovemark::Games::Brantlow::UI
