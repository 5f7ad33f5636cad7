/*
 * Runs two facing pages as one unit. Pages are put in through With, then Initialize subscribes to
 * their requests and initialises each, so pages added later are not relayed. Input goes to the
 * page on the active side, while animation and disposal go over both. A change to a game state
 * other than the two selection screens disposes the spread.
 */
#include "game/journal/pages/JournalSpreadController.h"

#include "game/model/GameStateCore.h"

namespace Tovemark::Games::Brantlow::UI {

JournalSpreadController::JournalSpreadController(JournalState& state, BaseMenu* owner)
    : m_state(&state), m_owner(owner) {
    m_subscriptions.Add(GameStateCore::OnGameStateChanged, Bind(this, &JournalSpreadController::OnGameStateChanged));
}

JournalSpreadController& JournalSpreadController::With(PageController pageControllerL, PageController pageControllerR) {
    return With(std::move(pageControllerL), Direction1D::Left).With(std::move(pageControllerR), Direction1D::Right);
}

JournalSpreadController& JournalSpreadController::With(PageController pageController, Direction1D direction) {
    (direction == Direction1D::Left ? m_pageControllerL : m_pageControllerR) = std::move(pageController);
    return *this;
}

JournalSpreadController& JournalSpreadController::With(PageController pageController) {
    if (m_pageControllerL && m_pageControllerR) {
        throw std::logic_error("Both page controllers are already set. Cannot add another.");
    }
    // A spread with only its right place taken still fills the left one here.
    return With(std::move(pageController), m_pageControllerL ? Direction1D::Right : Direction1D::Left);
}

std::vector<Ref<JournalPageController>> JournalSpreadController::Pages() const {
    std::vector pages{PageControllerL(), PageControllerR()};
    // Empty places are removed, so the loops over Pages() can use each entry without a null check.
    std::erase(pages, nullptr);
    return pages;
}

bool JournalSpreadController::ShowsNextButton() const {
    return std::ranges::any_of(Pages(), &JournalPageController::ShowsNextButton);
}

void JournalSpreadController::Initialize() {
    for (const Ref<JournalPageController>& page : Pages()) {
        // The relays are in place before the page initialises, so a request it raises meanwhile is
        // passed on.
        m_subscriptions.Add(page, &JournalPageController::OnRequestFocus,
                            Bind(this, &JournalSpreadController::OnRequestFocusRelay));
        m_subscriptions.Add(page, &JournalPageController::OnNavigateAway,
                            Bind(this, &JournalSpreadController::OnNavigateAwayRelay));
        page->Initialize();
    }
}

bool JournalSpreadController::Navigate2D(Direction2D direction) {
    return m_state->IsInteractable() && ActivePageController() && ActivePageController()->Navigate2D(direction);
}

Routine JournalSpreadController::Animate() {
    for (const Ref<JournalPageController>& page : Pages()) {
        co_await page->Animate();
    }
}

void JournalSpreadController::Dispose() {
    // The spread's own subscriptions go first, so nothing a page raises while it is disposed is
    // relayed.
    m_subscriptions.Clear();
    std::ranges::for_each(Pages(), &JournalPageController::Dispose);
}

void JournalSpreadController::OnGameStateChanged(const Sender&, GameState newState) {
    if (newState != GameState::LevelSelect && newState != GameState::GameModeSelect) {
        Dispose();
    }
}

} // namespace Tovemark::Games::Brantlow::UI
