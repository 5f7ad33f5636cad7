/*
 * Connects the page's switches to the stored settings and keeps the analytics row in step with the
 * locale. Most switches share OnToggle, which stores the value and plays a click. Each announced
 * change of the settings leads back to UpdateControlList, which rebuilds the list of controls and
 * then enables or disables analytics. Opening the tab refreshes the row alone.
 */
#include "game/screens/settings/SettingsTabMisc.h"

#include "game/analytics/AnalyticsManager.h"
#include "game/platform/input/Rumble.h"
#include "game/save/SaveGame.h"
#include "game/save/SaveGameEvents.h"
#include "game/ui/UiSounds.h"

namespace Tovemark::Games::Brantlow::UI {
namespace {

bool LocaleAllowsAnalytics() {
    return LocalizationManager::CurrentLocale()->AllowPseudonymousAnalytics();
}

/// Switching analytics off also erases what was collected.
void ApplyAnalyticsPermission() {
    // Both the locale and the player must agree. With the switch on in a locale that forbids
    // analytics, they are still disabled.
    if (LocaleAllowsAnalytics() && SaveGame::Settings()->StatisticsEnabled()) {
        Analytics::AnalyticsManager::Enable();
    } else {
        Analytics::AnalyticsManager::Disable(true);
    }
}

} // namespace

SettingsTabMisc::SettingsTabMisc(SettingsGroup& parent, Element& root) : SettingsTab(parent, root) {
    UpdateControlList();
    const std::shared_ptr<SettingsData> settings = SaveGame::Settings();
    m_rumbleToggle->SetValue(settings->RumbleEnabled());
    m_motionToggle->SetValue(settings->MotionControlEnabled());
    m_guidelineToggle->SetValue(settings->GuidelinesEnabled());
    m_shoeHUDToggle->SetValue(settings->ShoeHUDEnabled());
    m_statisticsToggle->SetValue(settings->StatisticsEnabled());
    // The motion row is hidden, and UpdateStatisticsRow leaves it out of the controls that can be
    // stepped through.
    m_motionToggle->SetIsVisible(false);
}

void SettingsTabMisc::OnActivate() {
    SettingsTab::OnActivate();
    m_whileActive.Add(m_rumbleToggle, &FormCheckbox::OnChange, Bind(this, &SettingsTabMisc::OnRumbleChanged));
    OnToggle(m_motionToggle, &SettingsData::SetMotionControlEnabled);
    OnToggle(m_guidelineToggle, &SettingsData::SetGuidelinesEnabled);
    OnToggle(m_shoeHUDToggle, &SettingsData::SetShoeHUDEnabled);
    // The announcement of the changed setting is what switches analytics.
    OnToggle(m_statisticsToggle, &SettingsData::SetStatisticsEnabled);
    // This hears a change of any setting, not only of the statistics switch, so the steps in
    // UpdateControlList must bear being repeated.
    m_whileActive.Add(SaveGameEvents::OnUpdatedSettings,
                      BindIgnoringArguments(this, &SettingsTabMisc::UpdateControlList));
}

void SettingsTabMisc::OnToggle(const Ref<FormCheckbox>& toggle, void (SettingsData::*store)(bool)) {
    // The lambda keeps only the setter and asks for the settings when the switch changes, so it
    // holds on to no settings object.
    m_whileActive.Add(toggle, &FormCheckbox::OnChange, [store](const Sender&, bool value) {
        std::invoke(store, SaveGame::Settings(), value);
        PlaySound(&AudioEvents::UIClick);
    });
}

void SettingsTabMisc::OnRumbleChanged(const Sender&, bool enabled) {
    SaveGame::Settings()->SetRumbleEnabled(enabled);
    // This call is why rumble does not go through OnToggle. It is made after the value is stored,
    // for switching off as well as on.
    Rumble::Execute(RumbleType::Feedback);
    PlaySound(&AudioEvents::UIClick);
}

bool SettingsTabMisc::Open() {
    SetBlocked(false);
    // The row must be settled before the base opens the tab, because the base focuses the first
    // entry of m_controls. The locale may have changed since the list was last built.
    UpdateStatisticsRow();
    return SettingsTab::Open();
}

bool SettingsTabMisc::Close(bool instant) {
    SetBlocked(true);
    return SettingsTab::Close(instant);
}

void SettingsTabMisc::SetBlocked(bool blocked) {
    // The search covers every checkbox under the root, so the hidden ones are blocked and released
    // as well.
    for (const Ref<FormCheckbox>& toggle : m_root->FindAll<FormCheckbox>()) {
        toggle->SetIsBlocked(blocked);
    }
}

void SettingsTabMisc::UpdateStatisticsRow() {
    // The list is built anew each time, so repeated calls cannot add the statistics switch twice.
    // It has three entries, or four where the locale allows analytics.
    m_controls = {m_rumbleToggle, m_guidelineToggle, m_shoeHUDToggle};
    m_statisticsToggle->SetIsVisible(LocaleAllowsAnalytics());
    if (LocaleAllowsAnalytics()) {
        m_controls.emplace_back(m_statisticsToggle);
    }
}

void SettingsTabMisc::UpdateControlList() {
    UpdateStatisticsRow();
    ApplyAnalyticsPermission();
}

} // namespace Tovemark::Games::Brantlow::UI
