/*
 * Treats the panels of both pages as one list for directions, pointer and touch. Inputs change the
 * selection through Select, which writes a level id, or none, to the shared level state; positions
 * are looked up again from that id. Directions step through m_panels by offsets the panels supply,
 * and ask to leave the spread when a step goes past either end. A press selects first and then has
 * the active page load the level.
 */
#include "game/journal/pages/JournalSpreadControllerPanel.h"

#include "game/journal/pages/JournalPageControllerPanel.h"
#include "game/ui/UIInputManager.h"

namespace Tovemark::Games::Brantlow::UI {

void JournalSpreadControllerPanel::Initialize() {
    using Self = JournalSpreadControllerPanel;
    JournalSpreadController::Initialize();
    for (const Ref<JournalPageController>& page : Pages()) {
        if (const auto levels = page.As<JournalPageControllerPanel>()) {
            // Pages() gives the left page first, so m_panels runs from the left page's first panel
            // to the right page's last.
            std::ranges::copy(levels->Panels(), std::back_inserter(m_panels));
        }
    }
    m_leftPaneCount = static_cast<int>(std::ranges::count(m_panels, false, &Panel::IsFlipped));
    m_subscriptions.Add(UIInputManager::OnPoint, Bind(this, [this](const Sender&, const CallbackContext& context) {
                            OnPoint(context.ReadVector());
                        }));
    m_subscriptions.Add(UIInputManager::OnClickPosition, Bind(this, &Self::OnPanelPress));
    m_subscriptions.Add(UIInputManager::OnTouchDown, Bind(this, &Self::OnTouchDown));
    m_subscriptions.Add(UIInputManager::OnTouchMove, Bind(this, &Self::OnTouchMove));
    m_subscriptions.Add(UIInputManager::OnTouchUp, Bind(this, &Self::OnPanelPress));
    // The book may come back to its selection on the other side, where it would neither show nor take a Submit.
    if (!CheckIfNavigatedToThisPage() && ActivePageController().As<JournalPageControllerPanel>()) {
        m_state->Set(SelectedPanelSide());
    }
}

int JournalSpreadControllerPanel::SelectedPanelIndex() const {
    const auto selected = std::ranges::find(m_panels, SelectedPanelId(), &Panel::LevelId);
    return selected == m_panels.end() ? -1 : static_cast<int>(selected - m_panels.begin());
}

void JournalSpreadControllerPanel::Select(const Panel* panel) const {
    if (LevelState()) {
        LevelState()->Set(panel ? panel->LevelId() : JournalLevelState::NO_LEVEL);
    }
}

// Returns true if the selection was not on this spread and had to be set. Coming forward takes the
// first panel, otherwise the last; a spread without panels selects none and still returns true.
bool JournalSpreadControllerPanel::CheckIfNavigatedToThisPage() {
    if (SelectedPanelIndex() >= 0) {
        return false;
    }
    const bool cameForward = m_state->NavigationDirection() == Direction1D::Right;
    Select(m_panels.empty() ? nullptr : cameForward ? m_panels.front() : m_panels.back());
    return true;
}

bool JournalSpreadControllerPanel::Navigate2D(Direction2D direction) {
    if (!m_state->IsInteractable() || !ActivePageController().As<JournalPageControllerPanel>()) {
        return JournalSpreadController::Navigate2D(direction);
    }
    // A first press from elsewhere only lands on a panel. Past this point the index is at least 0.
    if (CheckIfNavigatedToThisPage()) {
        return true;
    }
    const int index = SelectedPanelIndex();
    const Vec4 moves =
        SelectedPanelSide() == Direction1D::Left ? m_panels[index]->NavigationL() : m_panels[index]->NavigationR();
    const int offset = static_cast<int>(moves[ToV4Index(direction)]);
    // With six panels, an offset of 2 from index 3 selects 5; from index 4 it gives 6, which is
    // outside, and the spread asks to leave in the direction of the offset.
    if (index + offset >= 0 && index + offset < std::ssize(m_panels)) {
        Select(m_panels[index + offset]);
    } else {
        OnNavigateAway.Invoke(this, ToDirection1D(offset));
    }
    return true;
}

void JournalSpreadControllerPanel::OnPoint(Vec2 point) const {
    if (IsInteractable()) {
        Select(FindSelectedOverlappingPanel(point));
    }
}

void JournalSpreadControllerPanel::OnPanelPress(const Sender&, Vec2 point) const {
    if (const Ref<Panel> panel = PanelUnder(point)) {
        Select(panel);
        // LoadSelectedLevel reads the selection, so Select must come first; it may also change
        // which page is active, so that is read only now.
        if (const auto page = ActivePageController().As<JournalPageControllerPanel>()) {
            page->LoadSelectedLevel();
        }
    }
}

void JournalSpreadControllerPanel::OnTouchDown(const Sender&, Vec2 point) const {
    if (const Ref<Panel> panel = PanelUnder(point)) {
        Select(panel);
    }
}

void JournalSpreadControllerPanel::OnTouchMove(const Sender&, Vec2 point) const {
    if (const Ref<Panel> panel = PanelUnder(point)) {
        Select(panel->LevelId() == SelectedPanelId() && UIInputManager::IsSwiping() ? nullptr : panel);
    }
}

} // namespace Tovemark::Games::Brantlow::UI
