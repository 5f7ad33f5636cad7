#pragma once

#include "engine/input/Input.h"
#include "game/foundation/Signal.h"
#include "game/foundation/SingletonBehaviour.h"
#include "game/localization/Locale.h"
#include "game/model/InputMode.h"

namespace Tovemark::Games::Brantlow::Game {

/// Works out what the player holds right now, from two things that it keeps apart: the family of the current gamepad,
/// and the kind of device that gave the last meaningful input. Before any input that is the touchscreen.
class ControllerManager : public LazySingletonBehaviour<ControllerManager> {
public:
    /// Raised when either has changed. It passes only the family: observers read InputMode.
    static inline Signal<ControllerMode> OnInputModeChanged;

    static ORM::InputMode InputMode() { return Instance()->CurrentInputMode(); }
    ORM::InputMode CurrentInputMode() const { return ToInputMode(m_currentControllerMode, m_inputDeviceType); }

    static ControllerMode GetPlatformSpecificControllerMode() { return ControllerMode::XBox; }

private:
    void AfterCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    void DetectController();
    void OnDeviceChange(const InputDevice& device, DeviceChange change);
    void OnInputEvent(const InputEvent& event);
    void OnLocaleChanged(const Sender&, Ref<Locale>) { DetectController(); }
    /// Raises the signal when something changed, and the first time that each source has anything to say.
    void Announce(bool changed, bool& hasAnnounced);

    ControllerMode m_currentControllerMode = ControllerMode::XBox;
    InputDeviceType m_inputDeviceType = InputDeviceType::Touch;
    bool m_hasAnnouncedFamily = false;
    bool m_hasAnnouncedDeviceType = false;
};

struct ControllerModeExtensions {
    static constexpr Vec2 Calibrate(ControllerMode mode, Vec2 strength) {
        return InputModeExtensions::Calibrate(ToInputMode(mode, InputDeviceType::Gamepad), strength);
    }
};

} // namespace Tovemark::Games::Brantlow::Game
