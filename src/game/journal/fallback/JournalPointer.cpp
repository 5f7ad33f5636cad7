/*
 * Maps pointer and touch positions to panels of the open spread. A press selects the panel and
 * goes on to LoadSelectedLevel, while pointing only focuses or blurs and leaves m_selected to
 * OnPanelFocus. Hits come from FindSelectedOverlappingPanel, so a book that takes no input finds
 * no panel.
 */
#include "game/journal/fallback/Journal.h"
#include "game/ui/UIInputManager.h"

namespace Tovemark::Games::Brantlow::UI {

// Null, as from a point that misses, matches nothing and leaves m_selected alone. The caller must
// refresh the panels after a true result.
bool Journal::SelectPanel(const Panel* panel) {
    for (const auto& [page, panels] :
         {std::pair(CurrentPageLIndex(), &m_panelsL), std::pair(CurrentPageRIndex(), &m_panelsR)}) {
        if (const auto found = std::ranges::find(*panels, panel, &Ref<Panel>::Get); found != panels->end()) {
            m_selected = {page, static_cast<int>(found - panels->begin())};
            return true;
        }
    }
    return false;
}

void Journal::OnPanelFocus(const Sender&, Ref<Panel> panel) {
    if (panel != SelectedPanel() && SelectPanel(panel)) {
        ShowMovedSelection();
    }
}

void Journal::OnPoint(Vec2 position) {
    if (const Ref<Panel> panel = FindSelectedOverlappingPanel(position)) {
        panel->Focus();
    } else if (IsInteractable() && SelectedPanel()) {
        SelectedPanel()->Blur();
    }
}

void Journal::OnPanelPress(const Sender&, Vec2 point) {
    if (SelectPanel(FindSelectedOverlappingPanel(point))) {
        UpdatePanelVisuals();
        LoadSelectedLevel();
    }
}

void Journal::SetTouchActivePanel(Ref<Panel> panel) {
    if (m_touchActivePanel) {
        m_touchActivePanel->TouchUp();
    }
    m_touchActivePanel = panel;
    if (panel) {
        panel->TouchDown();
    }
}

void Journal::OnTouchDown(const Sender&, Vec2 point) {
    SetTouchActivePanel(FindSelectedOverlappingPanel(point));
}

void Journal::OnTouchMove(const Sender&, Vec2 point) {
    if (const Ref<Panel> panel = FindSelectedOverlappingPanel(point)) {
        SetTouchActivePanel(panel == m_touchActivePanel && UIInputManager::IsSwiping() ? nullptr : panel);
    }
}

void Journal::OnTouchUp(const Sender& sender, Vec2 point) {
    // The held panel is released first. The press then goes to the panel under the lifted finger,
    // even if the touch began on another.
    SetTouchActivePanel(nullptr);
    OnPanelPress(sender, point);
}

} // namespace Tovemark::Games::Brantlow::UI
