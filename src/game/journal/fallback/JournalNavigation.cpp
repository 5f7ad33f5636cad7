/*
 * Turns navigation input into a new m_selected. NavigatePanel moves within a page, CrossSpread
 * goes over the spine to the spread's other page, and NavigatePage goes to another page by way of
 * Arrive, which applies the world locks. Moves within the spread only refresh the panels, while
 * NavigatePage rebuilds both pages through UpdatePages.
 */
#include "game/journal/fallback/Journal.h"
#include "game/ui/UiSounds.h"

namespace Tovemark::Games::Brantlow::UI {
namespace {

constexpr char BONUS_WORLD = WorldDefinition::BONUS_WORLD;

bool Refuse() {
    UIInputManager::Rumble();
    return false;
}

std::optional<int> FirstPageOf(std::span<const JournalPage> pages, char world) {
    const auto first = std::ranges::find(pages, world, &JournalPage::WorldKey);
    return first == pages.end() ? std::nullopt : std::optional(static_cast<int>(first - pages.begin()));
}

} // namespace

void Journal::OnNavigate2D(const Sender&, Direction2D direction) {
    if (!IsInteractable() || direction == Direction2D::None) {
        return;
    }
    if (const Ref<Panel> panel = SelectedPanel()) {
        NavigatePanel(static_cast<int>(
            (CurrentPageIsLeft() ? panel->Navigation() : panel->NavigationFlipped())[ToV4Index(direction)]));
    } else {
        // An empty page can hold the selection at -1. With no panels, Right then makes the target
        // 0, past MaxIndex's -1, so the book goes forward; the other moves make it -2 and go back.
        NavigatePanel(ToDirection1D(direction) == Direction1D::Right ? static_cast<int>(SelectedPanels().size()) + 1
                                                                     : -1);
    }
}

void Journal::OnPageFlip(const Sender&, Direction1D direction) {
    if (IsInteractable() && direction != Direction1D::None) {
        NavigateDoublePage(direction == Direction1D::Right ? 1 : -1);
    }
}

void Journal::OnTabPressed(const Sender&, char chapter) {
    if (IsInteractable()) {
        NavigatePage(FirstPageOf(Pages(), chapter).value_or(0) - m_selected.page);
    }
}

// Past either end of the page only the direction counts. Back from a left page or forward from a
// right one leaves the spread; the other two cases cross the spine.
bool Journal::NavigatePanel(int moveIntent) {
    const int target = m_selected.panel + moveIntent;
    if (target >= 0 && target <= MaxIndex(m_selected.page)) {
        m_selected.panel = target;
    } else if (const int step = target < 0 ? -1 : 1; CurrentPageIsLeft() == (step < 0)) {
        return NavigatePage(step);
    } else if (step < 0 && m_selected.page == 1) {
        return Refuse();
    } else {
        CrossSpread(step);
    }
    ShowMovedSelection();
    return true;
}

void Journal::CrossSpread(int moveIntent) {
    const int from = m_selected.page;
    const int to = from + moveIntent;
    // The selection moves first because NavigatePage counts from it. If page 5 is empty and the
    // step to 6 is refused, a forward move from page 4 returns to page 4's last place.
    m_selected = {to, moveIntent < 0 ? MaxIndex(to) : 0};
    if (MaxIndex(to) < 0 && !NavigatePage(moveIntent)) {
        m_selected = {from, moveIntent < 0 ? 0 : MaxIndex(from)};
    }
}

void Journal::ShowMovedSelection() {
    PlaySound(&AudioEvents::UISelect, this);
    UpdatePanelVisuals();
}

// The side being left picks the end: from page 4 back to 3 lands on the last panel, from 5 on to 6
// on the first. So m_selected must still hold the page being left.
std::optional<PanelPlace> Journal::Arrive(int page, int moveIntent) const {
    const auto lastPanelOf = [](int index) {
        return PanelPlace{index, static_cast<int>(PageAt(index).Levels().size()) - 1};
    };
    if (!IsWorldLocked(PageAt(page).WorldKey())) {
        return CurrentPageIsLeft() ? lastPanelOf(page) : PanelPlace{page, 0};
    }
    // The bonus world can be open while those before it are not.
    if (const std::optional<int> bonus = FirstPageOf(Pages(), BONUS_WORLD);
        bonus && moveIntent > 0 && !IsWorldLocked(BONUS_WORLD)) {
        return PanelPlace{*bonus, 0};
    }
    if (moveIntent < 0 && PageAt(m_selected.page).WorldKey() == BONUS_WORLD) {
        for (int index = MaxPage(); index >= 0; --index) {
            if (const JournalPage& open = Pages()[index];
                open.World() && open.WorldKey() != BONUS_WORLD && !IsWorldLocked(open.WorldKey())) {
                return lastPanelOf(index);
            }
        }
    }
    return std::nullopt;
}

bool Journal::NavigatePage(int moveIntent) {
    const int page = m_selected.page + moveIntent;
    std::optional<PanelPlace> target = page >= 0 && page <= MaxPage() ? Arrive(page, moveIntent) : std::nullopt;
    if (target && MaxIndex(target->page) < 0) {
        // Steps past one empty page in the direction of the move and checks the locks again; the
        // clamp keeps the step inside the book.
        target = Arrive(std::clamp(target->page + (moveIntent < 0 ? -1 : 1), 0, MaxPage()), moveIntent);
    }
    if (!target) {
        return Refuse();
    }
    m_selected = *target;
    UpdatePages();
    return true;
}

// From page 4 a move of 1 reaches 5 and then 6; from page 5 it reaches 6 and stops.
bool Journal::NavigateDoublePage(int moveIntent) {
    const int spread = CurrentPageLIndex();
    // The first step may only cross the spine.
    return NavigatePage(moveIntent) &&
           (std::abs(moveIntent) != 1 || CurrentPageLIndex() != spread || NavigatePage(moveIntent));
}

} // namespace Tovemark::Games::Brantlow::UI
