/*
 * Switches the game's language when one of the page's buttons is pressed and marks the button of
 * the current locale. A press sets the locale first, because the analytics check and the marking
 * that follow both read it back from the localization manager.
 */
#include "game/screens/settings/SettingsTabLocale.h"

#include "game/analytics/AnalyticsManager.h"
#include "game/screens/menu/LanguageSelect.h"
#include "game/ui/UiSounds.h"

namespace Tovemark::Games::Brantlow::UI {

SettingsTabLocale::SettingsTabLocale(SettingsGroup& parent, Element& root)
    : SettingsTab(parent, root), m_buttons(LanguageButtons(root)) {
    m_controls.assign(m_buttons.begin(), m_buttons.end());
}

void SettingsTabLocale::OnActivate() {
    SettingsTab::OnActivate();
    m_whileActive.Add(ButtonElement::OnButtonPressed, Bind(this, &SettingsTabLocale::OnButtonPressed));
}

bool SettingsTabLocale::Open() {
    if (!SettingsTab::Open()) {
        return false;
    }
    UpdateSelection();
    return true;
}

void SettingsTabLocale::OnButtonPressed(const Sender& sender, InputType) {
    // The signal belongs to the button class, not to one button, so presses from elsewhere arrive
    // too. A sender without a language code is ignored.
    if (const std::string code = LanguageOf(sender); IsInteractable() && !code.empty()) {
        LocalizationManager::SetLocale(code);
        UpdateStatistics();
        AcknowledgePress(&AudioEvents::UISubmit);
        UpdateSelection();
    }
}

void SettingsTabLocale::UpdateSelection() {
    const Ref<Locale> locale = LocalizationManager::CurrentLocale();
    if (!locale || locale->Code().empty()) {
        return;
    }
    for (const Ref<ButtonElement>& button : m_buttons) {
        // The match ignores case and looks for the code anywhere in the key: with the code "de", a
        // key such as "LANGUAGE_DE" is selected.
        Contains(ToLower(button->TextKey()), ToLower(locale->Code())) ? button->Select() : button->Deselect();
    }
}

void SettingsTabLocale::UpdateStatistics() {
    // This only ever switches analytics off. A locale that allows them changes nothing here.
    if (const Ref<Locale> locale = LocalizationManager::CurrentLocale();
        locale && !locale->AllowPseudonymousAnalytics()) {
        Analytics::AnalyticsManager::Disable(true);
    }
}

} // namespace Tovemark::Games::Brantlow::UI
