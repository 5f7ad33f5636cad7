/*
 * Shows the run's clock and the freeze clock from the values in GameModeState. Level and freeze
 * events change only what is visible; the numbers are fetched every frame while the wrapper is
 * displayed. The game mode decides whether the wrapper is displayed, and the level events set the
 * root's opacity, so the clock is seen only when both allow it.
 */
#include "game/screens/hud/HUDTimer.h"

#include "game/model/GameModeState.h"
#include "game/model/GameStateCore.h"
#include "game/model/LevelState.h"

namespace Tovemark::Games::Brantlow::UI {

void HUDTimer::OnCreate() {
    // Comes first, because it sets the m_root that the lookups below search.
    HudLayer::OnCreate();
    m_wrapper = m_root->Find("Wrapper");
    m_timerController.emplace(m_root->Find("Time"), false);
    m_timerFreezeController.emplace(m_root->Find("FreezeTime"), true);
    UpdateVisibility();
}

void HUDTimer::OnActivate() {
    m_whileActive.Add(LevelState::OnLevelStarted, Bind(this, [this] { FadeTo(1); }));
    m_whileActive.Add(GameModeState::OnUnfreeze, Bind(this, &HUDTimer::UpdateVisibility));
    m_whileActive.Add(GameModeState::OnFreeze, Bind(this, &HUDTimer::UpdateVisibility));
    m_whileActive.Add(LevelState::OnLevelEnded, Bind(this, [this] { FadeTo(0); }));
    m_whileActive.Add(GroundColorHelper::OnGroundColorChanged, Bind(this, &HUDTimer::OnGroundColorChanged));
    // Catches up with a freeze or a change of mode that happened while nothing was subscribed.
    UpdateVisibility();
}

void HUDTimer::OnDeactivate() {
    HudLayer::OnDeactivate();
    UpdateVisibility();
}

void HUDTimer::OnFrame() {
    if (IsDisplayed(*m_wrapper)) {
        UpdateNumbers();
    }
}

void HUDTimer::UpdateVisibility() {
    // Before OnCreate there is no wrapper and the controllers are empty, so an early call does
    // nothing.
    if (m_wrapper) {
        m_wrapper->SetDisplayed(HasTimer(GameStateCore::CurrentGameMode()));
        m_timerFreezeController->SetVisibility(GameModeState::HasFreezeTimer());
    }
}

void HUDTimer::UpdateNumbers() {
    m_timerController->Tick(GameModeState::Timer());
    m_timerFreezeController->Tick(GameModeState::FreezeTimer());
}

void HUDTimer::FadeTo(float opacity) {
    m_root->SetStyle(Style::Opacity, opacity);
    UpdateVisibility();
}

void HUDTimer::OnGroundColorChanged(const Sender&, GroundColorHelper::GroundColorChange change) {
    MatchGround(*m_wrapper, "timer", change.Color);
}

} // namespace Tovemark::Games::Brantlow::UI
