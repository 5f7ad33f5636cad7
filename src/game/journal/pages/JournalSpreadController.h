#pragma once

#include "game/journal/pages/JournalPageController.h"
#include "game/model/GameState.h"

namespace Tovemark::Games::Brantlow::UI {

/// Owns the controllers of two facing pages: it hands input to the active one and relays their requests. It disposes
/// itself when the game leaves the books. Whoever drops it must keep it until the frame ends, since the request that
/// replaces a spread comes from inside it.
class JournalSpreadController : public Object {
public:
    using PageController = std::unique_ptr<JournalPageController>;

    Signal<Direction1D> OnRequestFocus;
    Signal<Direction1D> OnNavigateAway;

    JournalSpreadController(JournalState& state, BaseMenu* owner);
    /// A spread made up by hand, which leaves the game state alone.
    JournalSpreadController(PageController pageControllerL, PageController pageControllerR, JournalState& state,
                            BaseMenu* owner)
        : m_state(&state), m_pageControllerL(std::move(pageControllerL)),
          m_pageControllerR(std::move(pageControllerR)), m_owner(owner) {}

    JournalSpreadController& With(PageController pageControllerL, PageController pageControllerR);
    JournalSpreadController& With(PageController pageController, Direction1D direction);
    /// Into the first empty place; throws std::logic_error when there is none.
    JournalSpreadController& With(PageController pageController);

    Ref<JournalPageController> PageControllerL() const { return m_pageControllerL.get(); }
    Ref<JournalPageController> PageControllerR() const { return m_pageControllerR.get(); }
    Ref<JournalPageController> ActivePageController() const {
        return IsLeftActive() ? PageControllerL() : PageControllerR();
    }
    Ref<JournalPageController> InactivePageController() const {
        return IsLeftActive() ? PageControllerR() : PageControllerL();
    }

    Ref<BaseMenu> Owner() const { return m_owner; }
    Ref<Transform> transform() const { return m_owner ? m_owner->transform() : nullptr; }
    bool IsInteractable() const { return m_owner && m_owner->IsInteractable(); }
    bool ShowsNextButton() const;

    virtual void Initialize();
    virtual bool Navigate2D(Direction2D direction);
    /// The left page's, then the right one's.
    virtual Routine Animate();
    virtual void Dispose();

protected:
    /// Those that exist, the left one first.
    std::vector<Ref<JournalPageController>> Pages() const;

    Ref<JournalState> m_state;
    Subscriptions m_subscriptions;

private:
    bool IsLeftActive() const { return m_state->ActivePage() == Direction1D::Left; }
    void OnGameStateChanged(const Sender&, GameState newState);
    void OnRequestFocusRelay(const Sender& page, Direction1D direction) const {
        OnRequestFocus.Invoke(page, direction);
    }
    void OnNavigateAwayRelay(const Sender& page, Direction1D direction) const {
        OnNavigateAway.Invoke(page, direction);
    }

    PageController m_pageControllerL;
    PageController m_pageControllerR;
    Ref<BaseMenu> m_owner;
};

} // namespace Tovemark::Games::Brantlow::UI
