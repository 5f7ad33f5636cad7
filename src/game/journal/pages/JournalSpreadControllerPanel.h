#pragma once

#include "game/journal/pages/JournalSpreadController.h"
#include "game/journal/panel/PanelList.h"

namespace Tovemark::Games::Brantlow::UI {

/// A spread with level panels on one page or both. It treats them as one list, left page first, and moves the
/// selection through it by direction, pointer and touch. While no level state is attached it selects nothing.
class JournalSpreadControllerPanel : public JournalSpreadController {
public:
    using JournalSpreadController::JournalSpreadController;

    Ref<JournalLevelState> LevelState() const { return m_state->LevelState(); }
    int SelectedPanelId() const { return LevelState() ? LevelState()->SelectedLevel() : JournalLevelState::NO_LEVEL; }
    /// -1 when the selected level is not on this spread.
    int SelectedPanelIndex() const;
    Direction1D SelectedPanelSide() const {
        return m_leftPaneCount > 0 && SelectedPanelIndex() < m_leftPaneCount ? Direction1D::Left : Direction1D::Right;
    }

    void Initialize() override;
    bool Navigate2D(Direction2D direction) override;

    /// Unless the selection is on this spread, selects the first panel after a move forward and else the last, and
    /// says so.
    bool CheckIfNavigatedToThisPage();
    Ref<Panel> FindSelectedOverlappingPanel(Vec2 point) const { return FindPanelAt(m_panels, point); }

private:
    /// None clears the selection.
    void Select(const Panel* panel) const;
    /// None while the book takes no input.
    Ref<Panel> PanelUnder(Vec2 point) const { return IsInteractable() ? FindSelectedOverlappingPanel(point) : nullptr; }

    void OnPoint(Vec2 point) const;
    void OnPanelPress(const Sender&, Vec2 point) const;
    void OnTouchDown(const Sender&, Vec2 point) const;
    void OnTouchMove(const Sender&, Vec2 point) const;

    PanelList m_panels;
    int m_leftPaneCount = 0;
};

} // namespace Tovemark::Games::Brantlow::UI
