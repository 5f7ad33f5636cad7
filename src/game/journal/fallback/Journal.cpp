/*
 * Opens the fallback book at a starting place and keeps its spread in step with m_selected. After
 * a page move UpdatePages builds both pages, collects their panels and calls UpdatePageDataOnly,
 * which binds the levels and passes the left page to m_state. The state's page change comes back
 * through OnStatePageChanged, which starts the turn. A move inside the spread needs only
 * UpdatePanelVisuals. OnActivate attaches the input handlers.
 */
#include "game/journal/fallback/Journal.h"

#include "game/content/UIStore.h"
#include "game/journal/fallback/JournalChapters.h"
#include "game/journal/pages/JournalPageControllerDoubleDecoration.h"
#include "game/journal/pages/OpeningPages.h"
#include "game/journal/parts/StickerCounts.h"
#include "game/save/SaveGame.h"
#include "game/screens/dialogs/WishlistDialog.h"
#include "game/ui/UIInputManager.h"

namespace Tovemark::Games::Brantlow::UI {

void Journal::Describe(Type<Journal>& type) {
    type.Field("m_levelSelectDialog", &Journal::m_levelSelectDialog)
        .Field("m_WishlistDialog", &Journal::m_WishlistDialog);
}

void Journal::OnCreate() {
    m_state.OnPageChanged += Bind(this, &Journal::OnStatePageChanged);
    BookScreen::OnCreate();
    m_root->AddClass("journal--fallback");
}

void Journal::OnActivate() {
    BookScreen::OnActivate();
    // The side is passed as a function, so it is read from the selection when asked for, not at
    // activation.
    FollowLevelDialog([this] { return SelectedSide(); });
    m_whileActive.Add(SaveGameEvents::OnUpdatedLevel, BindIgnoringArguments(this, &Journal::OnUpdatedLevel));
    m_whileActive.Add(UIInputManager::OnSubmit,
                      Bind(this, [this](auto&&...) { IsInteractable() ? LoadSelectedLevel() : void(); }));
    m_whileActive.Add(UIInputManager::OnPoint, Bind(this, [this](const Sender&, const CallbackContext& context) {
                          OnPoint(context.ReadVector());
                      }));
    m_whileActive.Add(UIInputManager::OnClickPosition, Bind(this, &Journal::OnPanelPress));
    m_whileActive.Add(UIInputManager::OnTouchDown, Bind(this, &Journal::OnTouchDown));
    m_whileActive.Add(UIInputManager::OnTouchMove, Bind(this, &Journal::OnTouchMove));
    m_whileActive.Add(UIInputManager::OnTouchUp, Bind(this, &Journal::OnTouchUp));
    m_whileActive.Add(Panel::OnFocus, Bind(this, &Journal::OnPanelFocus));
}

bool Journal::Open() {
    if (!BookScreen::Open()) {
        return false;
    }
    // The lock and start lookups below read level records, so the guard must be up before them;
    // UpdatePages lowers it.
    m_isRebuilding = true;
    m_ignoreNextAnimation = 1;
    m_worldsLocked = CalculateWorldLocks(Pages());
    m_selected = FindBestStartPanel(Pages());
    InitializeState();
    UpdatePages();
    return true;
}

std::span<const JournalPage> Journal::Pages() {
    return UIStore::Instance()->JournalDefinition()->Pages();
}

JournalPage Journal::PageAt(int index) {
    return index >= 0 && index <= MaxPage() ? Pages()[index] : JournalPage();
}

// Five levels give 4 and none give -1. A CTA page counts three places, 0 to 2, whatever its level
// list holds, so an index in range need not have a level.
int Journal::MaxIndex(int page) {
    constexpr int LAST_LINK = 2;
    return PageAt(page).Layout() == PageLayout::CTA ? LAST_LINK : static_cast<int>(PageAt(page).Levels().size()) - 1;
}

PageLayout Journal::EvaluateLayout(PageLayout layout) {
    return JournalPageControllerDoubleDecoration::IsSpoiler(layout) ? PageLayout::Locked : layout;
}

Ref<Panel> Journal::SelectedPanel() const {
    return m_selected.panel >= 0 && m_selected.panel < std::ssize(SelectedPanels()) ? SelectedPanels()[m_selected.panel]
                                                                                    : nullptr;
}

PanelList Journal::AllPanels() const {
    PanelList panels = SelectedPanels();
    std::ranges::copy(OtherPanels(), std::back_inserter(panels));
    return panels;
}

// Needs m_worldsLocked filled first, as its keys decide which worlds are asked about. Pages of one
// world keep their book order.
void Journal::InitializeState() {
    JournalPagesMap pages;
    for (const JournalPage& page : Pages()) {
        pages[page.WorldKey()].push_back(page);
    }
    JournalState::ChapterFlags worldsUnlocked;
    for (const auto& [key, locked] : m_worldsLocked) {
        worldsUnlocked[key] = SaveGame::Stats()->IsWorldUnlocked(key);
    }
    m_state.Initialize(m_worldsLocked, std::move(worldsUnlocked), pages, InteractableQuery());
}

void Journal::UpdatePages() {
    m_isRebuilding = true;
    // With page 5 selected the spread is 4 and 5: the left index clears the lowest bit and the
    // right one sets it.
    const auto [left, right] = BuildPages(EvaluateLayout(PageAt(CurrentPageLIndex()).Layout()),
                                          EvaluateLayout(PageAt(CurrentPageRIndex()).Layout()));
    SignTitlePage(*left);
    m_panelsL = CollectPanels(*left, Direction1D::Left);
    m_panelsR = CollectPanels(*right, Direction1D::Right);

    // The guard can fall because the panels now exist. m_hasStartedTurn must be cleared before
    // m_state.Set runs, since OnStatePageChanged sets it; if it is still false afterwards, Flip
    // gets None instead.
    m_isRebuilding = m_hasStartedTurn = false;
    UpdatePageDataOnly();
    if (!m_hasStartedTurn) {
        m_animController->Flip(Direction1D::None);
    }
    RestartAnimations(PanelAnimations(m_boundPanels));
}

void Journal::UpdatePageDataOnly() {
    m_boundPanels = UpdatePanels(m_panelsL, CurrentPageLIndex());
    std::ranges::copy(UpdatePanels(m_panelsR, CurrentPageRIndex()), std::back_inserter(m_boundPanels));
    m_state.Set(CurrentPageLIndex());
    StickerCounts::ShowForChapter(m_root->Find("Infos"), PageAt(CurrentPageLIndex()).WorldKey());
    UpdatePanelVisuals();
}

void Journal::OnUpdatedLevel() {
    if (IsOpen() && !m_isRebuilding) {
        UpdatePageDataOnly();
    }
}

// Two normal levels, a secret, a bonus and another normal one are numbered 1, 2, 2, 1, 3. A level
// that is both bonus and secret counts as bonus.
int Journal::Numbering::Next(const LevelDefinition& level) {
    if (level.IsBonus()) {
        return ++bonusLevels;
    }
    return level.IsSecret() ? levels : ++levels;
}

// Counting starts at the book's first page, so numbers run on from page to page, though only
// pageIndex has its panels bound. An empty slot takes no number but still uses up its index, so
// panel i matches level i, as LoadSelectedLevel relies on.
PanelList Journal::UpdatePanels(const PanelList& panels, int pageIndex) const {
    Numbering numbering;
    PanelList bound;
    for (int index = 0; index <= pageIndex; ++index) {
        const JournalPage page = PageAt(index);
        for (std::size_t i = 0; i < page.Levels().size(); ++i) {
            const Ref<LevelDefinition> level = page.Levels()[i];
            const int number = level ? numbering.Next(*level) : 0;
            if (level && index == pageIndex && i < panels.size()) {
                BindPanel(*bound.emplace_back(panels[i]), page, *level, number);
            }
        }
    }
    return bound;
}

void Journal::UpdatePanelVisuals() {
    const Ref<Panel> selected = SelectedPanel();
    for (const Ref<Panel>& panel : AllPanels()) {
        panel->SetIsSelected(panel == selected);
    }
    if (selected) {
        selected->BringToFront();
    }
    JournalChapters::Refresh(*m_animController->LivePageL(), *m_animController->LivePageR(), m_worldsLocked);
}

// The coroutine owns its copy of the list, so rebinding m_boundPanels while it waits does not
// affect it. The tab follows the stickers.
Routine Journal::PanelAnimations(PanelList panels) {
    co_await RevealStickers(std::move(panels));
    co_await m_tabController->AnimateUnlockTab();
}

void Journal::OnStatePageChanged(const Sender&, int) {
    if (m_ignoreNextAnimation > 0) {
        --m_ignoreNextAnimation;
    } else {
        m_hasStartedTurn = true;
        m_animController->Flip(m_state.NavigationDirection());
    }
}

void Journal::LoadSelectedLevel() {
    const JournalPage page = PageAt(m_selected.page);
    // The selection can stand where there is no level: at -1 on an empty page, or at a CTA place
    // past the list.
    if (m_selected.panel < 0 || m_selected.panel >= std::ssize(page.Levels())) {
        return;
    }
    const Ref<LevelDefinition> level = page.Levels()[m_selected.panel];
    if (!level) {
        // An empty slot turns the press into a move to the next place, except on the last page,
        // where nothing happens.
        if (m_selected.page != MaxPage()) {
            NavigatePanel(1);
        }
    } else if (PressLevel(SelectedPanel(), *level, *this)) {
        m_levelSelectDialog->Open(level, LevelData::GetLevelById(level->Id()), !CurrentPageIsLeft());
        MoveAside(SelectedSide());
        for (const Ref<Panel>& panel : AllPanels()) {
            panel->SetIsInBackground(panel != SelectedPanel());
        }
    }
}

void Journal::MoveHome() {
    BookScreen::MoveHome();
    for (const Ref<Panel>& panel : AllPanels()) {
        panel->SetIsInBackground(false);
    }
}

} // namespace Tovemark::Games::Brantlow::UI
