#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

#include <span>
#include <variant>

namespace Tovemark::Engine {

NAMED_ENUM(DeviceKind, int, Keyboard, Mouse, Touchscreen, Gamepad);
NAMED_ENUM(TouchPhase, int, None, Began, Moved, Ended, Canceled, Stationary);

// Positions are in pixels from the bottom left of the window, and sticks are positive up.

/// A key, button, stick or the mouse has a new value; a button's is in x.
struct ControlChange {
    DeviceKind device;
    /// "space", "leftButton", "position", "scroll", "buttonSouth", "dpad/up", "leftStick", ...
    std::string control;
    Vec2 value{0};
    int gamepadId = 0;
};

struct FingerChange {
    std::int64_t finger;
    TouchPhase phase;
    Vec2 position;
};

struct GamepadAdded {
    int id;
    /// "XInputController", "DualShockGamepad" or "SwitchProControllerHID".
    std::string layout;
    std::string product;
    std::string manufacturer;
};

struct GamepadRemoved {
    int id;
};

using DeviceEvent = std::variant<ControlChange, FingerChange, GamepadAdded, GamepadRemoved>;

/// What the desktop and its input devices have to tell the game. Main thread.
class DeviceEvents {
public:
    /// Starts listening for gamepads; the other devices come with the window.
    static void OpenGamepads();

    /// Handles the window's own events, and queues those of the input devices.
    static void Poll();
    /// Queues an event as if a device had sent it.
    static void Push(DeviceEvent event);
    /// Takes the queue, oldest first.
    static std::vector<DeviceEvent> Take();

    /// The left mouse button becomes a finger, and the mouse itself falls silent.
    static void SetMouseActsAsFinger(bool actsAsFinger);

    /// The names of a keyboard's controls. They are positions on a US layout.
    static std::vector<std::string> KeyNames();
    /// What is printed on that key in the user's own layout.
    static std::string KeyLabel(std::string_view name);

    /// Each 0 to 1; they run until they are set again.
    static void SetMotorSpeeds(int gamepadId, float low, float high);
    static void SetCursor(bool visible, bool locked);
};

} // namespace Tovemark::Engine
