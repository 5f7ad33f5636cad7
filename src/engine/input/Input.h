#pragma once

#include "engine/core/Event.h"
#include "engine/input/InputDevice.h"

namespace Tovemark::Engine {

/// One real change of one device.
struct InputEvent {
    const InputDevice& device;
    /// True for mouse motion, which carries only part of the device's state; presses and touches carry all of it.
    bool isDelta;
    std::span<const InputControl* const> changed;
    /// The buttons that this event pressed.
    std::span<const InputControl* const> pressed;
};

NAMED_ENUM(DeviceChange, int, Added, Removed);

/// What the mouse or a finger did, for the UI. Positions are in pixels from the bottom left.
struct PointerInput {
    static constexpr int MOUSE = 0;
    enum class Kind { Move, Down, Up, Cancel, Wheel };

    Kind kind;
    /// MOUSE, or a finger's touch id. Of the mouse's buttons only the left one counts.
    int pointerId;
    Vec2 position;
    /// In notches, positive away from the user.
    Vec2 wheel{0};
};

/// The input devices and their raw events. Main thread; it all works at any time scale.
class Input {
public:
    static InputDevice& Keyboard();
    static InputDevice& Mouse();
    static InputDevice& Touchscreen();
    /// The one last added or used.
    static Ref<InputDevice> CurrentGamepad();
    static const std::vector<std::unique_ptr<InputDevice>>& Devices();

    /// Raised for each event, before the action callbacks that it causes.
    static inline Event<const InputEvent&> OnEvent;
    /// A removed gamepad is no longer current, but still exists during the call.
    static inline Event<const InputDevice&, DeviceChange> OnDeviceChange;

    /// This frame's, in order.
    static std::span<const PointerInput> PointerInputs();
    static bool AnyKeyPressedThisFrame();

    static void SetCursor(bool visible, bool locked);
    static bool IsCursorVisible();
    static bool IsCursorLocked();

    /// For the frame loop: applies the queued device events.
    static void Update();

private:
    static void Handle(const ControlChange& change);
    static void Handle(const FingerChange& finger);
    static void Handle(const GamepadAdded& gamepad);
    static void Handle(const GamepadRemoved& gamepad);
    static void Rest(InputDevice& device, std::string_view control);
    static void Announce(const InputDevice& device, bool isDelta, const InputDevice::Changes& changes);
};

/// Registers this folder's types and joins it to the frame.
void InstallInput();

} // namespace Tovemark::Engine
