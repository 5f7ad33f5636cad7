/*
 * Holds the controls of one device and turns incoming events into new control values. The
 * constructors create the full set of controls, and later events only change values, so pointers
 * to controls stay valid for the device's life. Button and axis events go through Apply, which
 * also updates the controls derived from the named one; fingers are first given one of a fixed
 * number of touch slots. Set records what changed and what was newly pressed, for the caller to
 * pass on.
 */
#include "engine/input/InputDevice.h"

#include "engine/core/Text.h"
#include "engine/core/Time.h"

namespace Tovemark::Engine {

bool InputControl::WasPressedThisFrame() const {
    return pressedInFrame == Time::FrameCount();
}

std::string InputControl::Path() const {
    return '<' + EnumName(device->Kind()) + ">/" + name;
}

InputDevice::InputDevice(DeviceKind kind) : m_kind(kind), m_description{.layout = EnumName(kind)} {
    if (kind == DeviceKind::Keyboard) {
        AddControls(Join(DeviceEvents::KeyNames(), " "), true);
    } else if (kind == DeviceKind::Mouse) {
        AddControls("leftButton middleButton rightButton", true);
        AddControls("position scroll", false);
    } else if (kind == DeviceKind::Touchscreen) {
        AddControls("delta delta/x delta/y", false);
        for (int slot = 0; slot < TOUCH_SLOTS; ++slot) {
            // The leading space makes Split yield an empty first name, so the prefix alone becomes
            // a control: "touch0" and then "touch0/position". The finger code dereferences both
            // without a check.
            AddControls(" /position", false, "touch" + std::to_string(slot));
            AddControls("/press", true, "touch" + std::to_string(slot));
        }
    }
}

InputDevice::InputDevice(const GamepadAdded& gamepad) : m_kind(DeviceKind::Gamepad), m_description(gamepad) {
    AddControls("buttonSouth buttonEast buttonWest buttonNorth start select leftShoulder rightShoulder leftTrigger "
                "rightTrigger leftStickPress rightStickPress",
                true);
    for (const char* stick : {"dpad", "leftStick", "rightStick"}) {
        AddControls(" /x /y", false, stick);
        AddControls("/up /down /left /right", true, stick);
    }
}

bool InputDevice::HasLayout(std::string_view layout) const {
    return EqualsIgnoreCase(layout, Layout()) || (m_kind == DeviceKind::Gamepad && EqualsIgnoreCase(layout, "Gamepad"));
}

const InputControl* InputDevice::Find(std::string_view name) const {
    const auto found =
        std::ranges::find_if(m_controls, [&](const InputControl& c) { return EqualsIgnoreCase(c.name, name); });
    return found == m_controls.end() ? nullptr : &*found;
}

bool InputDevice::WasPressedThisFrame(std::string_view name) const {
    const InputControl* control = Find(name);
    return control && control->WasPressedThisFrame();
}

void InputDevice::SetMotorSpeeds(float low, float high) {
    const Vec2 speeds(Clamp01(low), Clamp01(high));
    // Clamping comes first, so 1.5 after 1 counts as no change. Equal speeds are not sent again,
    // and devices other than gamepads store nothing.
    if (m_kind == DeviceKind::Gamepad && std::exchange(m_motorSpeeds, speeds) != speeds) {
        DeviceEvents::SetMotorSpeeds(GamepadId(), speeds.x, speeds.y);
    }
}

void InputDevice::AddControls(std::string_view names, bool areButtons, const std::string& prefix) {
    for (const std::string& name : Split(names, ' ')) {
        m_controls.push_back({.device = this, .name = prefix + name, .isButton = areButtons});
    }
}

// Names that the device lacks, such as "space/x", are dropped by Set, so the derived names need no
// check here.
void InputDevice::Apply(std::string_view name, Vec2 value, Changes& changes) {
    Set(name, value, changes);
    std::string vector(name);
    if (name.starts_with("dpad/")) {
        const auto held = [&](const char* direction) { return Find(direction)->value.x; };
        // An event carries one direction only, so the vector is worked out again from all four
        // after that direction was set. Up and right together give "dpad" about (0.71, 0.71),
        // while "dpad/x" and "dpad/y" are each 1.
        value = {held("dpad/right") - held("dpad/left"), held("dpad/up") - held("dpad/down")};
        vector = "dpad";
        Set(vector, Normalized(Vec3(value, 0)), changes);
    } else if (name.ends_with("Stick")) {
        // Splits the stick into four one-sided buttons: (-0.6, 0.2) sets left to 0.6, up to 0.2
        // and the others to 0.
        Set(vector + "/right", {std::max(value.x, 0.f), 0}, changes);
        Set(vector + "/left", {std::max(-value.x, 0.f), 0}, changes);
        Set(vector + "/up", {std::max(value.y, 0.f), 0}, changes);
        Set(vector + "/down", {std::max(-value.y, 0.f), 0}, changes);
    }
    Set(vector + "/x", {value.x, 0}, changes);
    Set(vector + "/y", {value.y, 0}, changes);
}

const InputControl* InputDevice::Apply(const FingerChange& finger, Changes& changes) {
    const bool begins = finger.phase == TouchPhase::Began;
    const bool ends = finger.phase == TouchPhase::Ended || finger.phase == TouchPhase::Canceled;
    const auto known = std::ranges::find(m_fingers, std::optional(finger.finger));
    // A new finger takes the first free slot; any other phase needs the slot the finger already
    // has. A second Began for a known finger is refused below, or it would hold two slots.
    const auto slot = begins ? std::ranges::find(m_fingers, std::optional<std::int64_t>()) : known;
    if (slot == m_fingers.end() || (begins && known != m_fingers.end())) {
        return nullptr;
    }
    *slot = ends ? std::nullopt : std::optional(finger.finger);

    const std::string name = "touch" + std::to_string(slot - m_fingers.begin());
    auto& control = const_cast<InputControl&>(*Find(name));
    // The right side is complete before it is assigned, so the delta still uses the previous
    // position. The id stays the same until the slot's next touch begins.
    control.touch = {begins ? ++m_lastTouchId : control.touch.touchId, finger.phase, finger.position,
                     begins ? Vec2(0) : finger.position - control.touch.position};
    auto& position = const_cast<InputControl&>(*Find(name + "/position"));
    position.value = finger.position;
    // Listed without comparing values, because a touch may change its phase while its position
    // stays the same.
    changes.changed = {&control, &position};
    Set(name + "/press", {!ends, 0}, changes);
    if (slot == m_fingers.begin()) {
        // Only the first slot drives "delta", and it adds to the present value: two moves of 3
        // pixels give 6 unless it is set in between.
        Apply("delta", Find("delta")->value + control.touch.delta, changes);
    }
    return &control;
}

void InputDevice::Set(std::string_view name, Vec2 value, Changes& changes) {
    auto* control = const_cast<InputControl*>(Find(name));
    if (!control || control->value == value) {
        return;
    }
    const bool wasPressed = control->IsPressed();
    control->value = value;
    changes.changed.push_back(control);
    // Only crossing the press point upwards counts as a press: a trigger going from 0.3 to 0.6 is
    // pressed, from 0.6 to 0.9 merely changed. The frame number outlives the release, so a tap
    // within one frame is still seen.
    if (control->isButton && control->IsPressed() && !wasPressed) {
        control->pressedInFrame = Time::FrameCount();
        changes.pressed.push_back(control);
    }
}

} // namespace Tovemark::Engine
