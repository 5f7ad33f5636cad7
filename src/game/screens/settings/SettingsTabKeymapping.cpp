/*
 * Carries key bindings between the save game and the input actions that the rows share. Loading
 * runs once from the constructor, and saving follows each announced change while the tab is
 * active. Both steps first ask RetryWhileLoading, which puts them off until the save game is
 * ready.
 */
#include "game/screens/settings/SettingsTabKeymapping.h"

#include "engine/animation/Tween.h"
#include "game/save/SaveGame.h"

namespace Tovemark::Games::Brantlow::UI {

SettingsTabKeymapping::SettingsTabKeymapping(SettingsGroup& parent, Element& root) : SettingsTab(parent, root) {
    m_controls.assign(m_rows.begin(), m_rows.end());
    LoadKeybindingsFromSettings();
}

void SettingsTabKeymapping::OnActivate() {
    SettingsTab::OnActivate();
    m_whileActive.Add(FormKeybinder::OnKeybindingChanged,
                      BindIgnoringArguments(this, &SettingsTabKeymapping::SaveKeybindingsToSettings));
}

bool SettingsTabKeymapping::Open() {
    s_blocked = false;
    return SettingsTab::Open();
}

bool SettingsTabKeymapping::Close(bool instant) {
    s_blocked = true;
    return SettingsTab::Close(instant);
}

bool SettingsTabKeymapping::RetryWhileLoading(void (SettingsTabKeymapping::*step)()) {
    if (SaveGame::IsInitialized()) {
        return false;
    }
    Tween::DelayedCall(0.1f, Bind(this, step));
    return true;
}

void SettingsTabKeymapping::LoadKeybindingsFromSettings() {
    if (RetryWhileLoading(&SettingsTabKeymapping::LoadKeybindingsFromSettings)) {
        return;
    }
    if (const std::string json = SaveGame::Settings()->InputMappings(); !json.empty()) {
        FormKeybinder::InputActions()->LoadBindingOverridesFromJson(json);
    }
    // The labels are refreshed after the overrides are loaded, or they would still show the
    // earlier bindings.
    for (const Ref<FormKeybinder>& row : m_rows) {
        row->UpdateText();
    }
}

void SettingsTabKeymapping::SaveKeybindingsToSettings() {
    if (!RetryWhileLoading(&SettingsTabKeymapping::SaveKeybindingsToSettings)) {
        SaveGame::Settings()->SetInputMappings(FormKeybinder::InputActions()->SaveBindingOverridesAsJson());
    }
}

} // namespace Tovemark::Games::Brantlow::UI
