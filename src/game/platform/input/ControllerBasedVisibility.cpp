/*
 * Shows the scene objects that fit the input device in use. While active it listens to
 * ControllerManager's signal; each time it reads the current mode afresh and goes through all nine
 * lists, so the result does not depend on what was shown before.
 */
#include "game/platform/input/ControllerBasedVisibility.h"

#include "game/platform/input/ControllerManager.h"

namespace Tovemark::Games::Brantlow::Game {

void ControllerBasedVisibility::Describe(Type<ControllerBasedVisibility>& type) {
    using Self = ControllerBasedVisibility;
    type.Field("m_isVisible", &Self::m_isVisible)
        .Field("m_XBox", &Self::m_XBox)
        .Field("m_Switch", &Self::m_Switch)
        .Field("m_PS4", &Self::m_PS4)
        .Field("m_PS4JA", &Self::m_PS4JA)
        .Field("m_JoyCon", &Self::m_JoyCon)
        .Field("m_JoyConL", &Self::m_JoyConL)
        .Field("m_JoyConR", &Self::m_JoyConR)
        .Field("m_Keyboard", &Self::m_Keyboard)
        .Field("m_Touch", &Self::m_Touch);
}

void ControllerBasedVisibility::OnActivate() {
    ControllerManager::OnInputModeChanged += Bind(this, &ControllerBasedVisibility::OnInputModeChanged);
    // A change raised while this was inactive was not heard, so the lists are brought up to date
    // here.
    UpdateVisibility();
}

void ControllerBasedVisibility::OnDeactivate() {
    ControllerManager::OnInputModeChanged -= Bind(this, &ControllerBasedVisibility::OnInputModeChanged);
}

void ControllerBasedVisibility::UpdateVisibility() {
    const InputMode mode = ControllerManager::InputMode();
    // The order of these calls matters: in Switch mode an object in both m_Switch and m_Touch is
    // activated, then deactivated by the last call.
    SetVisibility(m_XBox, mode == InputMode::XBox);
    SetVisibility(m_Switch, mode == InputMode::Switch);
    SetVisibility(m_PS4, mode == InputMode::PS4);
    SetVisibility(m_PS4JA, mode == InputMode::PS4JA);
    // Either half counts: for JoyConL this list and m_JoyConL are shown, and m_JoyConR is hidden.
    SetVisibility(m_JoyCon, mode == InputMode::JoyConL || mode == InputMode::JoyConR);
    SetVisibility(m_JoyConL, mode == InputMode::JoyConL);
    SetVisibility(m_JoyConR, mode == InputMode::JoyConR);
    SetVisibility(m_Keyboard, mode == InputMode::Keyboard);
    SetVisibility(m_Touch, mode == InputMode::Touch);
}

void ControllerBasedVisibility::SetVisibility(const Objects& list, bool visible) {
    for (const Ref<SceneObject>& object : list) {
        // Empty entries in a list are skipped.
        if (object) {
            object->SetActive(visible);
        }
    }
}

} // namespace Tovemark::Games::Brantlow::Game
