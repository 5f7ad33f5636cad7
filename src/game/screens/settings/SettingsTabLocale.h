#pragma once

#include "game/screens/settings/SettingsTab.h"
#include "game/ui/controls/ButtonElement.h"

namespace Tovemark::Games::Brantlow::UI {

/// One button for each language that the document offers.
class SettingsTabLocale : public SettingsTab {
public:
    SettingsTabLocale(SettingsGroup& parent, Element& root);

    bool Open() override;
    void OnActivate() override;

private:
    void OnButtonPressed(const Sender& sender, InputType);
    void UpdateSelection();
    static void UpdateStatistics();

    std::vector<Ref<ButtonElement>> m_buttons;
};

} // namespace Tovemark::Games::Brantlow::UI
