/*
 * Shows and hides one page of settings and moves the selection through its controls. Open and
 * Close flip m_isOpen first and return false when it already had the wanted value, so a derived
 * tab can tell a real change from a repeated call. A close that is not instant leaves the page
 * displayed until a routine run by the parent takes it away. The same flag, together with the
 * parent's state, decides whether navigation input counts.
 */
#include "game/screens/settings/SettingsTab.h"

#include "game/screens/settings/SettingsGroup.h"
#include "game/ui/UiSounds.h"

namespace Tovemark::Games::Brantlow::UI {

SettingsTab::SettingsTab(SettingsGroup& parent, Element& root) : m_root(&root), m_parent(parent) {
    root.SetDisplayed(false);
    root.SetStyle(Style::Opacity, 0);
    // In the trickle-down phase the root gets the event before the controls inside it, so
    // StopEvents can keep it from them.
    root.RegisterCallback<NavigationMoveEvent>(Bind(this, &SettingsTab::StopEvents), EventPhase::TrickleDown);
}

bool SettingsTab::IsInteractable() const {
    return m_isOpen && m_parent.IsInteractable();
}

bool SettingsTab::Open() {
    if (!m_controls.empty()) {
        m_currentSelectedIndex = 0;
        m_controls.front()->Focus();
    }
    if (std::exchange(m_isOpen, true)) {
        return false;
    }
    m_root->SetDisplayed(true);
    m_root->SetStyle(Style::Opacity, 1);
    return true;
}

bool SettingsTab::Close(bool instant) {
    if (!std::exchange(m_isOpen, false)) {
        return false;
    }
    m_root->SetStyle(Style::Opacity, 0);
    if (instant) {
        m_root->SetDisplayed(false);
    } else {
        m_parent.StartRoutine(CloseRoutine());
    }
    return true;
}

Routine SettingsTab::CloseRoutine() {
    co_await Yield::WaitSeconds(0.2f);
    // The tab may have been opened again during the wait, and then it must stay displayed.
    if (!m_isOpen) {
        m_root->SetDisplayed(false);
    }
}

void SettingsTab::OnActivate() {
    m_whileActive.Add(UIInputManager::OnNavigate2D, Bind(this, &SettingsTab::OnNavigate2D));
}

void SettingsTab::OnNavigate2D(const Sender&, Direction2D direction) {
    // An empty result means there is nothing to step to, so the index and the focus stay as they
    // are.
    const auto next = StepInCycle(static_cast<std::ptrdiff_t>(m_currentSelectedIndex), m_controls.size(), direction);
    if (IsInteractable() && next) {
        // The control that had the focus gives it up by itself.
        m_currentSelectedIndex = *next;
        m_controls[*next]->Focus();
        PlaySound(&AudioEvents::UIHover);
    }
}

// Only Left and Right are for the controls, and only while the tab would hear of what they change.
void SettingsTab::StopEvents(NavigationMoveEvent& event) const {
    if (event.direction.x == 0 || !IsInteractable()) {
        event.StopPropagation();
    }
}

} // namespace Tovemark::Games::Brantlow::UI
