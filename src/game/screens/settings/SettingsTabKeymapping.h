#pragma once

#include "game/screens/settings/SettingsTab.h"
#include "game/ui/forms/FormKeybinder.h"

namespace Tovemark::Games::Brantlow::UI {

/// The key-binding rows. Making it puts the player's stored bindings into force.
class SettingsTabKeymapping : public SettingsTab {
public:
    /// While the tab is closed its rows open no dialog.
    static bool IsBlocked() { return s_blocked; }

    SettingsTabKeymapping(SettingsGroup& parent, Element& root);

    bool Open() override;
    bool Close(bool instant) override;
    void OnActivate() override;

private:
    // These wait for the save game when it is not loaded yet.
    void LoadKeybindingsFromSettings();
    void SaveKeybindingsToSettings();
    bool RetryWhileLoading(void (SettingsTabKeymapping::*step)());

    static inline bool s_blocked = false;

    std::vector<Ref<FormKeybinder>> m_rows = m_root->FindAll<FormKeybinder>();
};

} // namespace Tovemark::Games::Brantlow::UI
