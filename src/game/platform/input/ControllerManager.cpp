/*
 * Turns device and input events into the two values that make up the input mode. Device and locale
 * changes lead to DetectController, which sets the gamepad family; input events set the kind of
 * device last used. Both paths store the new value first and then go through Announce, so
 * observers that read InputMode during the signal already see it.
 */
#include "game/platform/input/ControllerManager.h"

#include "game/localization/LocalizationManager.h"

namespace Tovemark::Games::Brantlow::Game {
namespace {

ControllerMode FamilyOf(const InputDevice& pad) {
    const auto isNamed = [&](std::initializer_list<std::string_view> words) {
        return std::ranges::any_of(words, [&](std::string_view word) { return Contains(pad.Product(), word); });
    };
    // Sony's names are tested before Nintendo's, and a pad that matches neither counts as XBox.
    // Only the PlayStation family depends on the language, which is why a locale change runs the
    // detection again. Without a locale it is plain PS4.
    if (isNamed({"DualShock", "PS"}) || Contains(pad.Manufacturer(), "Sony")) {
        const Ref<Locale> locale = LocalizationManager::CurrentLocale();
        return locale && locale->Code() == "ja" ? ControllerMode::PS4JA : ControllerMode::PS4;
    }
    if (isNamed({"Switch", "Joy-Con", "Nintendo", "Pro Controller"}) || Contains(pad.Manufacturer(), "Nintendo")) {
        return ControllerMode::Switch;
    }
    return ControllerMode::XBox;
}

bool IsMouseClick(const InputEvent& event) {
    return event.device.WasPressedThisFrame("leftButton");
}

} // namespace

void ControllerManager::AfterCreate() {
    sceneObject()->KeepAcrossScenes();
    DetectController();
}

void ControllerManager::OnActivate() {
    Input::OnDeviceChange += Bind(this, &ControllerManager::OnDeviceChange);
    Input::OnEvent += Bind(this, &ControllerManager::OnInputEvent);
    LocalizationManager::OnLocaleChanged += Bind(this, &ControllerManager::OnLocaleChanged);
}

void ControllerManager::OnDeactivate() {
    Input::OnDeviceChange -= Bind(this, &ControllerManager::OnDeviceChange);
    Input::OnEvent -= Bind(this, &ControllerManager::OnInputEvent);
    LocalizationManager::OnLocaleChanged -= Bind(this, &ControllerManager::OnLocaleChanged);
}

void ControllerManager::DetectController() {
    // With no gamepad connected the last family is kept and nothing is announced.
    if (const Ref<InputDevice> pad = Input::CurrentGamepad()) {
        const ControllerMode family = FamilyOf(*pad);
        Announce(std::exchange(m_currentControllerMode, family) != family, m_hasAnnouncedFamily);
    }
}

void ControllerManager::OnDeviceChange(const InputDevice& device, DeviceChange) {
    if (device.Kind() == DeviceKind::Gamepad) {
        DetectController();
    }
}

void ControllerManager::OnInputEvent(const InputEvent& event) {
    InputDeviceType type = m_inputDeviceType;
    switch (event.device.Kind()) {
    case DeviceKind::Gamepad: type = InputDeviceType::Gamepad; break;
    case DeviceKind::Touchscreen: type = InputDeviceType::Touch; break;
    // A click counts as keyboard use, while mere movement leaves the type as it was.
    case DeviceKind::Mouse: type = IsMouseClick(event) ? InputDeviceType::Keyboard : type; break;
    case DeviceKind::Keyboard:
        // A phone's back button arrives as Escape, and says nothing of a keyboard.
        if (event.pressed.empty() || event.pressed.front()->name == "escape") {
            // Returning, rather than breaking, skips Announce, so such an event does not use up
            // the first announcement.
            return;
        }
        type = InputDeviceType::Keyboard;
        break;
    }
    Announce(std::exchange(m_inputDeviceType, type) != type, m_hasAnnouncedDeviceType);
}

void ControllerManager::Announce(bool changed, bool& hasAnnounced) {
    // The exchange stands first so that the flag is set on every call; behind a true "changed" it
    // would be skipped, and the next unchanged input would be announced too. A first touch, with
    // the type already Touch, raises the signal, and a second one does not.
    if (!std::exchange(hasAnnounced, true) || changed) {
        OnInputModeChanged.Invoke(this, m_currentControllerMode);
    }
}

} // namespace Tovemark::Games::Brantlow::Game
