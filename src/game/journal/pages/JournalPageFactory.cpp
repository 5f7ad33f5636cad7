/*
 * Chooses a controller class from the page layout and joins two controllers into a spread. The
 * single-page Create builds one controller and attaches the handlers it is given. The spread
 * Create picks the kind of spread, uses the single-page Create for the left and then the right
 * page, attaches the handlers to the spread and initialises it.
 */
#include "game/journal/pages/JournalPageFactory.h"

#include "game/journal/pages/JournalPageControllerCTA.h"
#include "game/journal/pages/JournalPageControllerDoubleDecoration.h"
#include "game/journal/pages/JournalPageControllerGameModeLevel.h"
#include "game/journal/pages/JournalPageControllerGameModeScore.h"
#include "game/journal/pages/JournalPageControllerPanel.h"
#include "game/journal/pages/JournalSpreadControllerPanel.h"
#include "game/journal/pages/OpeningPages.h"

namespace Tovemark::Games::Brantlow::UI {
namespace {

std::unique_ptr<JournalPageController> ControllerFor(const PageContext& context, const JournalPage& page) {
    // The same context without its owner, for the controllers that are not given one.
    const PageContext unowned{context.pageElement, context.state, context.direction};
    // The tests run in this order, so a panel layout gets the panel controller even if it also has
    // a world key, and the switch sees only layouts with neither.
    if (UsePanelController(page.Layout())) {
        return std::make_unique<JournalPageControllerPanel>(context, page);
    }
    if (GetWorldKey(page.Layout()) != WorldDefinition::NO_WORLD) {
        return std::make_unique<JournalPageControllerDoubleDecoration>(unowned, page.Layout());
    }
    switch (page.Layout()) {
    case PageLayout::CTA: return std::make_unique<JournalPageControllerCTA>(context);
    case PageLayout::PageOne: return std::make_unique<JournalPageControllerOne>(unowned);
    case PageLayout::PageChapters: return std::make_unique<JournalPageControllerChapters>(unowned);
    case PageLayout::GameModeLevel: return std::make_unique<JournalPageControllerGameModeLevel>(unowned, page);
    case PageLayout::GameModeScoreboard: return std::make_unique<JournalPageControllerGameModeScore>(unowned, page);
    case PageLayout::GameModePageOne: return std::make_unique<JournalPageControllerGameModeOne>(unowned);
    case PageLayout::GameModePageChapters: return std::make_unique<JournalPageControllerGameModeChapters>(unowned);
    default: return std::make_unique<JournalPageController>(context);
    }
}

} // namespace

std::unique_ptr<JournalPageController> JournalPageFactory::Create(const PageContext& context, const JournalPage& page,
                                                                  const Handler& onRequestFocus,
                                                                  const Handler& onNavigateAway) {
    std::unique_ptr<JournalPageController> controller = ControllerFor(context, page);
    controller->OnRequestFocus += onRequestFocus;
    controller->OnNavigateAway += onNavigateAway;
    return controller;
}

std::shared_ptr<JournalSpreadController> JournalPageFactory::Create(Element& elL, Element& elR,
                                                                    const JournalPage& pageL, const JournalPage& pageR,
                                                                    JournalState& state, const Handler& onRequestFocus,
                                                                    const Handler& onNavigateAway, BaseMenu* owner) {
    // One panel page is enough, since the panel spread collects panels from panel pages alone.
    const bool hasPanels = UsePanelController(pageL.Layout()) || UsePanelController(pageR.Layout());
    std::shared_ptr<JournalSpreadController> spread =
        hasPanels ? std::make_shared<JournalSpreadControllerPanel>(state, owner)
                  : std::make_shared<JournalSpreadController>(state, owner);
    // With fills the first empty place, so the left page must be added before the right one.
    // Neither page gets the handlers here: the spread relays their signals, and a direct
    // subscription would call the handlers twice.
    spread->With(Create({elL, state, Direction1D::Left, owner}, pageL));
    spread->With(Create({elR, state, Direction1D::Right, owner}, pageR));
    spread->OnRequestFocus += onRequestFocus;
    spread->OnNavigateAway += onNavigateAway;
    // Initialize comes last because it subscribes only to pages already in place, and a request
    // raised during it then reaches the handlers.
    spread->Initialize();
    return spread;
}

} // namespace Tovemark::Games::Brantlow::UI
