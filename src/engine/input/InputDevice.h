#pragma once

#include "engine/core/Ref.h"
#include "engine/os/DeviceEvents.h"

#include <deque>

namespace Tovemark::Engine {

class InputDevice;

struct TouchState {
    /// Counts up from 1 with every new touch.
    int touchId = 0;
    TouchPhase phase = TouchPhase::None;
    /// In pixels from the bottom left.
    Vec2 position{0};
    Vec2 delta{0};
};

/// One value of a device: a button, an axis (both in x), a vector or a touch.
struct InputControl {
    static constexpr float PRESS_POINT = 0.5f;

    const InputDevice* device = nullptr;
    /// "space", "leftStick/x", "touch3/press".
    std::string name;
    bool isButton = false;
    Vec2 value{0};
    TouchState touch;
    std::int64_t pressedInFrame = -1;

    bool IsPressed() const { return glm::length(value) >= PRESS_POINT; }
    bool WasPressedThisFrame() const;
    /// "<Keyboard>/space".
    std::string Path() const;
};

/// A keyboard, mouse, touchscreen or gamepad, owned by Input. Main thread.
class InputDevice : public Object {
public:
    static constexpr int TOUCH_SLOTS = 10;

    explicit InputDevice(DeviceKind kind);
    explicit InputDevice(const GamepadAdded& gamepad);
    InputDevice(const InputDevice&) = delete;

    DeviceKind Kind() const { return m_kind; }
    /// Its own layout; a gamepad also answers to "Gamepad".
    const std::string& Layout() const { return m_description.layout; }
    bool HasLayout(std::string_view layout) const;
    const std::string& Product() const { return m_description.product; }
    const std::string& Manufacturer() const { return m_description.manufacturer; }
    int GamepadId() const { return m_description.id; }

    const std::deque<InputControl>& Controls() const { return m_controls; }
    /// Whatever the letter case; none for an unknown name.
    const InputControl* Find(std::string_view name) const;
    bool WasPressedThisFrame(std::string_view name) const;

    /// A gamepad's low and high frequency motors, clamped to 0..1.
    void SetMotorSpeeds(float low, float high);
    Vec2 MotorSpeeds() const { return m_motorSpeeds; }

private:
    friend class Input;

    /// What one event did to the device.
    struct Changes {
        std::vector<const InputControl*> changed;
        std::vector<const InputControl*> pressed;
    };

    void AddControls(std::string_view names, bool areButtons, const std::string& prefix = {});
    /// Sets a control and those that are worked out from it.
    void Apply(std::string_view name, Vec2 value, Changes& changes);
    /// Gives the touch's control; none when all slots are taken or the finger is unknown.
    const InputControl* Apply(const FingerChange& finger, Changes& changes);
    void Set(std::string_view name, Vec2 value, Changes& changes);

    DeviceKind m_kind;
    GamepadAdded m_description;
    std::deque<InputControl> m_controls;
    std::array<std::optional<std::int64_t>, TOUCH_SLOTS> m_fingers;
    int m_lastTouchId = 0;
    Vec2 m_motorSpeeds{0};
};

} // namespace Tovemark::Engine
