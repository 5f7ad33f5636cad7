/*
 * Declares the page of switches, where a pointer to a setter lets one helper serve several
 * checkboxes. The control list is not fixed, since the statistics switch comes and goes with the
 * locale.
 */
#pragma once

#include "game/save/records/SettingsData.h"
#include "game/screens/settings/SettingsTab.h"
#include "game/ui/forms/FormCheckbox.h"

namespace Tovemark::Games::Brantlow::UI {

/// The switches, among them the permission for analytics, which is offered only where the locale allows it.
class SettingsTabMisc : public SettingsTab {
public:
    SettingsTabMisc(SettingsGroup& parent, Element& root);

    bool Open() override;
    bool Close(bool instant) override;
    void OnActivate() override;

private:
    // Subscribes for the current activation only, so it has to be called again from OnActivate
    // each time.
    void OnToggle(const Ref<FormCheckbox>& toggle, void (SettingsData::*store)(bool));
    void SetBlocked(bool blocked);
    void UpdateStatisticsRow();
    // Settles the row and also applies the permission, unlike UpdateStatisticsRow, which leaves
    // analytics alone.
    void UpdateControlList();
    void OnRumbleChanged(const Sender&, bool enabled);

    Ref<FormCheckbox> m_rumbleToggle = m_root->Find<FormCheckbox>("RumbleToggle");
    Ref<FormCheckbox> m_motionToggle = m_root->Find<FormCheckbox>("MotionToggle");
    Ref<FormCheckbox> m_guidelineToggle = m_root->Find<FormCheckbox>("GuidelineToggle");
    Ref<FormCheckbox> m_shoeHUDToggle = m_root->Find<FormCheckbox>("ShoeHUDToggle");
    Ref<FormCheckbox> m_statisticsToggle = m_root->Find<FormCheckbox>("StatisticsToggle");
};

} // namespace Tovemark::Games::Brantlow::UI
