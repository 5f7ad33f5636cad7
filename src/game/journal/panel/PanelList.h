#pragma once

#include "engine/scene/Component.h"
#include "game/journal/panel/Panel.h"
#include "game/model/Direction.h"
#include "game/model/definitions/JournalChapter.h"

// What the books do with the panels of a page.
namespace Tovemark::Games::Brantlow::UI {

using PanelList = std::vector<Ref<Panel>>;

/// While it lives, the panels' setters only note what they would redraw; each panel redraws that once as it ends.
class PanelRedrawsHeld {
public:
    explicit PanelRedrawsHeld(PanelList panels);
    PanelRedrawsHeld(const PanelRedrawsHeld&) = delete;
    ~PanelRedrawsHeld();

private:
    PanelList m_panels;
};

/// In navigation order for that side; those of a right page are marked as flipped.
PanelList CollectPanels(const Element& page, Direction1D side);

/// Makes the panel show a level of the page and its saved record, if it has one.
void BindPanel(Panel& panel, const JournalPage& page, const LevelDefinition& level, int number);

/// The first that holds the screen point. The origin stands for no point.
Ref<Panel> FindPanelAt(const PanelList& panels, Vec2 point);

/// Reveals the waiting stickers, one panel after another.
Routine RevealStickers(PanelList panels);

/// Answers a press on a level's panel. True when the level is open, and the caller should offer it. A bonus level that
/// has been earned is opened instead, with a flourish that `host` runs.
bool PressLevel(Panel* panel, LevelDefinition& level, Component& host);

} // namespace Tovemark::Games::Brantlow::UI
