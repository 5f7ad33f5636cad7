/*
 * Declares the graphics page, which looks its controls up by element name as it is built. Three
 * optional members hold the choices that still wait to be stored, and an empty one means that its
 * setting has no change pending. The change handlers fill them and Apply empties them.
 */
#pragma once

#include "game/save/records/SettingsEnums.h"
#include "game/screens/settings/SettingsTab.h"
#include "game/ui/controls/ButtonElement.h"
#include "game/ui/forms/FormCheckbox.h"
#include "game/ui/forms/FormChoice.h"

namespace Tovemark::Games::Brantlow::UI {

/// Animation and screen shake take effect at once. Quality and the hidden window rows wait for Apply, or for the tab
/// to close.
class SettingsTabGraphics : public SettingsTab {
public:
    SettingsTabGraphics(SettingsGroup& parent, Element& root);

    // Tests whether a value is held, not what it is, so a pending enumerator equal to 0 counts
    // too. Going back to the stored choice also leaves the tab dirty, since the handlers do not
    // compare.
    bool IsDirty() const { return m_unsavedQuality || m_unsavedWindowMode || m_unsavedWindowResolution; }
    void Apply();

    bool Open() override;
    bool Close(bool instant) override;
    void OnActivate() override;

private:
    void OnQualityChanged(const Sender&, int) { m_unsavedQuality = m_qualityChoice->GetValue<Quality>(); }
    void OnWindowModeChanged(const Sender&, int);
    void OnReducedAnimationChanged(const Sender&, int);
    void OnScreenShakeChanged(const Sender&, bool enabled);
    void OnApplyPress();

    // These initialisers need m_root, which the base constructor has set by then, and they run
    // before the constructor's body, which uses the controls.
    Ref<FormChoice> m_qualityChoice = m_root->Find<FormChoice>("QualityChoice");
    Ref<FormChoice> m_windowModeChoice = m_root->Find<FormChoice>("WindowModeChoice");
    Ref<FormSelect> m_windowResolutionChoice = m_root->Find<FormSelect>("WindowResolutionSelect");
    Ref<FormChoice> m_reducedAnimationChoice = m_root->Find<FormChoice>("ReducedAnimationChoice");
    Ref<FormCheckbox> m_screenShakeToggle = m_root->Find<FormCheckbox>("ScreenShakeToggle");
    Ref<ButtonElement> m_applyButton = m_root->Find<ButtonElement>("ApplyGraphicsButton");
    std::optional<Quality> m_unsavedQuality;
    std::optional<WindowMode> m_unsavedWindowMode;
    std::optional<WindowResolution> m_unsavedWindowResolution;
};

} // namespace Tovemark::Games::Brantlow::UI
