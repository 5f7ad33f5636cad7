#pragma once

#include "game/journal/pages/JournalPageController.h"
#include "game/journal/panel/PanelList.h"

namespace Tovemark::Games::Brantlow::UI {

/// A page of level panels. The nth panel in navigation order shows the page's nth level; one without a level stays as
/// its markup has it. The page that holds the selected level makes itself the active side.
class JournalPageControllerPanel : public JournalPageController {
public:
    JournalPageControllerPanel(const PageContext& context, JournalPage page);

    const PanelList& Panels() const { return m_panels; }
    /// Those that show a level.
    PanelList BoundPanels() const;
    int SelectedPanelId() const;
    /// -1 when the selected level is not on this page.
    int SelectedPanelIndex() const;

    /// Offers the selected level, or opens it if it is a bonus level that has been earned.
    void LoadSelectedLevel();

    void OnFocus() override { UpdatePanelVisuals(); }
    void OnBlur() override { UpdatePanelVisuals(); }
    Routine Animate() override { return RevealStickers(BoundPanels()); }

    /// The very first level wobbles on a touchscreen, until it is won.
    static bool ShouldIdleShake(const Panel& panel);

private:
    void InitPanels();
    void UpdatePanelVisuals();
    void UpdateIdleShake();
    void DisableAllButSelectedPanel();
    void EnableAllPanels();
    void OnLevelChanged(const Sender&, int newLevelId);
    void OnSubmit();

    JournalPage m_page;
    PanelList m_panels;
    /// From level id to place in m_panels.
    OrderedMap<int, int> m_panelMap;
};

} // namespace Tovemark::Games::Brantlow::UI
