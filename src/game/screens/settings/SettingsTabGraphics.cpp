/*
 * Fills the page from the stored settings and writes the player's changes back along two paths.
 * The handlers for animation and screen shake store the new value themselves, while those for
 * quality and the window only note it in an optional member. Apply empties these members into the
 * settings and has the platform helper act on them. It is reached from the button and from Close,
 * so leaving the page keeps the pending changes.
 */
#include "game/screens/settings/SettingsTabGraphics.h"

#include "game/platform/SettingsHelper.h"
#include "game/save/SaveGame.h"
#include "game/ui/UiSounds.h"

namespace Tovemark::Games::Brantlow::UI {

SettingsTabGraphics::SettingsTabGraphics(SettingsGroup& parent, Element& root) : SettingsTab(parent, root) {
    m_controls = {m_reducedAnimationChoice, m_screenShakeToggle, m_applyButton};
    const std::shared_ptr<SettingsData> settings = SaveGame::Settings();
    // No handler is subscribed before OnActivate, so filling in the controls here marks nothing as
    // unsaved.
    m_qualityChoice->SetValue(settings->Quality());
    m_windowModeChoice->SetValue(WindowMode::Fullscreen);
    m_windowResolutionChoice->SetValue(WindowResolution::Dynamic);
    m_reducedAnimationChoice->SetValue(settings->EffectMode());
    m_screenShakeToggle->SetValue(settings->ScreenShakeEnabled());
    m_windowModeChoice->SetIsVisible(false);
    m_windowResolutionChoice->SetIsVisible(false);
    SettingsHelper::ApplyWindowSettings();
}

void SettingsTabGraphics::OnActivate() {
    using Self = SettingsTabGraphics;
    // The base adds the navigation handler to the same m_whileActive, which OnDeactivate clears as
    // a whole, so nothing added here has to be removed by hand.
    SettingsTab::OnActivate();
    m_whileActive.Add(m_qualityChoice, &FormChoice::OnChange, Bind(this, &Self::OnQualityChanged));
    m_whileActive.Add(m_windowModeChoice, &FormChoice::OnChange, Bind(this, &Self::OnWindowModeChanged));
    m_whileActive.Add(m_windowResolutionChoice, &FormSelect::OnChange, Bind(this, &Self::OnWindowModeChanged));
    m_whileActive.Add(m_reducedAnimationChoice, &FormChoice::OnChange, Bind(this, &Self::OnReducedAnimationChanged));
    m_whileActive.Add(m_screenShakeToggle, &FormCheckbox::OnChange, Bind(this, &Self::OnScreenShakeChanged));
    m_whileActive.Add(m_applyButton, &ButtonBase::OnPress, Bind(this, &Self::OnApplyPress));
}

bool SettingsTabGraphics::Open() {
    m_screenShakeToggle->SetIsBlocked(false);
    return SettingsTab::Open();
}

bool SettingsTabGraphics::Close(bool instant) {
    // With nothing pending this does nothing, so closing a tab twice stores nothing twice.
    Apply();
    m_screenShakeToggle->SetIsBlocked(true);
    return SettingsTab::Close(instant);
}

void SettingsTabGraphics::Apply() {
    // The exchange empties the member as it reads it, so a second Apply finds nothing to do. After
    // two changes of quality only the last one is stored, because the handler overwrites the
    // first.
    if (const auto quality = std::exchange(m_unsavedQuality, std::nullopt)) {
        SaveGame::Settings()->SetQuality(*quality);
        SettingsHelper::ApplyQualitySettings();
    }
    if (const auto mode = std::exchange(m_unsavedWindowMode, std::nullopt)) {
        SaveGame::Settings()->SetWindowMode(*mode);
        SettingsHelper::ApplyWindowSettings();
    }
    if (const auto resolution = std::exchange(m_unsavedWindowResolution, std::nullopt)) {
        SaveGame::Settings()->SetWindowResolution(*resolution);
        SettingsHelper::ApplyWindowSettings();
    }
}

// Serves both window rows and notes both values whichever row changed, so Apply then stores the
// mode and the resolution together.
void SettingsTabGraphics::OnWindowModeChanged(const Sender&, int) {
    m_unsavedWindowMode = m_windowModeChoice->GetValue<WindowMode>();
    m_unsavedWindowResolution = m_windowResolutionChoice->GetValue<WindowResolution>();
}

void SettingsTabGraphics::OnReducedAnimationChanged(const Sender&, int) {
    SaveGame::Settings()->SetEffectMode(m_reducedAnimationChoice->GetValue<EffectMode>());
    SettingsHelper::ApplyEffectSettings();
}

void SettingsTabGraphics::OnScreenShakeChanged(const Sender&, bool enabled) {
    SaveGame::Settings()->SetScreenShakeEnabled(enabled);
    PlaySound(&AudioEvents::UIClick);
}

void SettingsTabGraphics::OnApplyPress() {
    // A press counts only while the button has the focus.
    if (m_applyButton->IsFocused()) {
        Apply();
    }
}

} // namespace Tovemark::Games::Brantlow::UI
