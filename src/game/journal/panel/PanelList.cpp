/*
 * Gathers the panels of a page, fills one from a level and its save, finds the one under a point,
 * plays sticker reveals in turn and answers presses. Filling happens under a scoped hold on
 * redraws. Opening an earned bonus level runs as a routine that changes the panel first and the
 * saved record last.
 */
#include "game/journal/panel/PanelList.h"

#include "game/save/records/LevelData.h"
#include "game/ui/StyleHelper.h"
#include "game/ui/UiSounds.h"

namespace Tovemark::Games::Brantlow::UI {
namespace {

/// It goes on when the page is turned meanwhile.
Routine LoadSelectedLevelUnlockComplete(std::shared_ptr<LevelData> levelData, Ref<Panel> panel) {
    panel->SetStyle(Style::Scale, StyleHelper::Scale0);
    co_await Yield::WaitSeconds(0.2f);
    PlaySound(&AudioEvents::Confetti);
    // The panel may have gone during the wait. The record is still unlocked below, so the level is
    // not lost with it.
    if (panel) {
        panel->SetIsUnlocked(true);
        panel->SetIsSelected(true);
    }
    co_await Yield::WaitSeconds(0.5f);
    levelData->SetIsUnlocked(true);
}

} // namespace

// Each entry must be a live panel here; the destructor skips those that have gone since.
PanelRedrawsHeld::PanelRedrawsHeld(PanelList panels) : m_panels(std::move(panels)) {
    std::ranges::for_each(m_panels, &Panel::HoldRedraws);
}

PanelRedrawsHeld::~PanelRedrawsHeld() {
    for (const Ref<Panel>& panel : m_panels) {
        if (panel) {
            panel->ReleaseRedraws();
        }
    }
}

PanelList CollectPanels(const Element& page, Direction1D side) {
    PanelList panels = page.FindAll<Panel>();
    // The sort is not stable, so panels with equal indices come in no fixed order.
    std::ranges::sort(panels, {}, side == Direction1D::Left ? &Panel::NavigationIndexL : &Panel::NavigationIndexR);
    for (const Ref<Panel>& panel : panels) {
        // Written for both sides, so that a left page also clears the mark.
        panel->SetIsFlipped(side == Direction1D::Right);
    }
    return panels;
}

void BindPanel(Panel& panel, const JournalPage& page, const LevelDefinition& level, int number) {
    // Null when the level has no record; the panel then shows as locked with zero stickers.
    const std::shared_ptr<LevelData> record = LevelData::GetLevelById(level.Id());
    // Has to come before the first setter, and releases the panel when the function returns.
    const PanelRedrawsHeld held({&panel});
    panel.SetWorldLetter(page.WorldKey());
    panel.SetWorldLetterNeeded(level.StickersNeededWorld() ? level.StickersNeededWorld()->Key() : page.WorldKey());
    panel.SetLevelNumber(number);
    panel.SetBackgroundIndex(level.BackgroundIndex());
    panel.SetLevelRef(level.Ref());
    panel.SetLevelId(level.Id());
    panel.SetIsSecret(level.IsSecret());
    panel.SetIsBonus(level.IsBonus());
    panel.SetIsUnlocked(record && record->IsUnlocked());
    panel.SetStickerCount(record ? record->StickerCount() : 0);
    panel.SetStickersNeeded(level.StickersNeeded());
    panel.SetStickerClaimedCount(record ? record->StickerClaimedCount() : 0);
}

Ref<Panel> FindPanelAt(const PanelList& panels, Vec2 point) {
    const auto hit = std::ranges::find_if(panels, [&](const Ref<Panel>& panel) { return panel->OverlapsPoint(point); });
    // A zero point is refused even if a panel covers it.
    return point == Vec2(0) || hit == panels.end() ? nullptr : *hit;
}

Routine RevealStickers(PanelList panels) {
    for (const Ref<Panel>& panel : panels) {
        // The call starts the reveal and also returns its length. A panel with nothing new gives 0
        // and costs no wait.
        if (const float duration = panel->ResolveAnimations(); duration > 0) {
            co_await Yield::WaitSeconds(duration);
        }
    }
}

bool PressLevel(Panel* panel, LevelDefinition& level, Component& host) {
    level.Warmup();
    const std::shared_ptr<LevelData> record = LevelData::GetLevelById(level.Id(), true);
    if (record->IsUnlocked()) {
        AcknowledgePress(&AudioEvents::UISubmit, &host);
    } else if (panel && panel->IsUnlockable()) {
        host.StartRoutine(LoadSelectedLevelUnlockComplete(record, panel));
    }
    // The press that starts the flourish still returns false, as the routine unlocks the record
    // only after its waits.
    return record->IsUnlocked();
}

} // namespace Tovemark::Games::Brantlow::UI
