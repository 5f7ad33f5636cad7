/*
 * Keeps the input devices and, on each Update, turns queued device events into device state,
 * pointer inputs for the UI and action callbacks. Update first brings per-frame values back to
 * rest, then lets newly enabled actions check held controls, then gives each event to the Handle
 * overload for its type. Control and finger changes are applied to their device before Announce
 * offers them to OnEvent listeners, to Rebinding and last to the actions. The span from
 * PointerInputs is a view that the next Update invalidates.
 */
#include "engine/input/Input.h"

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/Rebinding.h"
#include "engine/scene/Frame.h"

namespace Tovemark::Engine {
namespace {

Ref<InputDevice> s_currentGamepad;
std::vector<PointerInput> s_pointerInputs;
bool s_cursorVisible = true;
bool s_cursorLocked = false;

/// The three fixed devices in the order of DeviceKind, then the gamepads.
std::vector<std::unique_ptr<InputDevice>>& AllDevices() {
    // Built on first use and never deleted, so the devices outlast the destruction of static
    // objects at exit.
    static auto* devices = [] {
        auto* fixed = new std::vector<std::unique_ptr<InputDevice>>;
        for (const DeviceKind kind : {DeviceKind::Keyboard, DeviceKind::Mouse, DeviceKind::Touchscreen}) {
            fixed->push_back(std::make_unique<InputDevice>(kind));
        }
        return fixed;
    }();
    return *devices;
}

// The id matters only for gamepads. The fixed devices are always found, so their accessors
// dereference without a test; a gamepad lookup must be compared with end().
auto FindDevice(DeviceKind kind, int gamepadId = 0) {
    return std::ranges::find_if(AllDevices(), [&](const std::unique_ptr<InputDevice>& device) {
        return device->Kind() == kind && (kind != DeviceKind::Gamepad || device->GamepadId() == gamepadId);
    });
}

void NoteMouse(const ControlChange& change) {
    using Kind = PointerInput::Kind;
    // The change has already been applied to the device, so this is the current position even when
    // the event is a button or the scroll.
    const Vec2 position = Input::Mouse().Find("position")->value;
    // A locked cursor gives the UI no pointer inputs, though actions still hear the mouse.
    if (s_cursorLocked) {
        return;
    }
    if (change.control == "position") {
        s_pointerInputs.push_back({Kind::Move, PointerInput::MOUSE, position});
    } else if (change.control == "leftButton") {
        s_pointerInputs.push_back({change.value.x > 0 ? Kind::Down : Kind::Up, PointerInput::MOUSE, position});
    } else if (change.control == "scroll") {
        // Carries this event's own notches, not the sum that the device's scroll control holds.
        s_pointerInputs.push_back({Kind::Wheel, PointerInput::MOUSE, position, change.value});
    }
}

PointerInput::Kind PointerKindOf(TouchPhase phase) {
    switch (phase) {
    case TouchPhase::Began: return PointerInput::Kind::Down;
    case TouchPhase::Ended: return PointerInput::Kind::Up;
    case TouchPhase::Canceled: return PointerInput::Kind::Cancel;
    default: return PointerInput::Kind::Move;
    }
}

} // namespace

InputDevice& Input::Keyboard() {
    return **FindDevice(DeviceKind::Keyboard);
}

InputDevice& Input::Mouse() {
    return **FindDevice(DeviceKind::Mouse);
}

InputDevice& Input::Touchscreen() {
    return **FindDevice(DeviceKind::Touchscreen);
}

Ref<InputDevice> Input::CurrentGamepad() {
    return s_currentGamepad;
}

const std::vector<std::unique_ptr<InputDevice>>& Input::Devices() {
    return AllDevices();
}

std::span<const PointerInput> Input::PointerInputs() {
    return s_pointerInputs;
}

bool Input::AnyKeyPressedThisFrame() {
    return std::ranges::any_of(Keyboard().Controls(), &InputControl::WasPressedThisFrame);
}

void Input::SetCursor(bool visible, bool locked) {
    s_cursorVisible = visible;
    s_cursorLocked = locked;
    DeviceEvents::SetCursor(visible, locked);
}

bool Input::IsCursorVisible() {
    return s_cursorVisible;
}

bool Input::IsCursorLocked() {
    return s_cursorLocked;
}

void Input::Update() {
    // Clearing and resting come before the new events; otherwise last frame's scroll would be
    // added to this frame's.
    s_pointerInputs.clear();
    Rest(Mouse(), "scroll");
    Rest(Touchscreen(), "delta");
    // Runs before the queue is applied, so the check sees controls as the previous events left
    // them, and a press in this frame's queue still arrives as an event.
    InputAction::CheckInitialStates();
    for (const DeviceEvent& event : DeviceEvents::Take()) {
        std::visit([](const auto& what) { Handle(what); }, event);
    }
}

void Input::Handle(const ControlChange& change) {
    const auto found = FindDevice(change.device, change.gamepadId);
    if (found == AllDevices().end()) {
        return;
    }
    InputDevice& device = **found;
    InputDevice::Changes changes;
    // Several scroll events in one frame add up: 1 and then 2 leave the control at 3. Other
    // controls take the new value as it is.
    const bool accumulates = change.control == "scroll" && change.device == DeviceKind::Mouse;
    device.Apply(change.control, change.value + (accumulates ? device.Find("scroll")->value : Vec2(0)), changes);
    // An event that changes nothing is dropped here, so it neither makes a gamepad current nor
    // reaches a listener. It also guarantees that front() below has an element.
    if (changes.changed.empty()) {
        return;
    }
    if (change.device == DeviceKind::Gamepad) {
        s_currentGamepad = &device;
    } else if (change.device == DeviceKind::Mouse) {
        NoteMouse(change);
    }
    Announce(device, change.device == DeviceKind::Mouse && !changes.changed.front()->isButton, changes);
}

void Input::Handle(const FingerChange& finger) {
    InputDevice::Changes changes;
    if (const InputControl* control = Touchscreen().Apply(finger, changes)) {
        s_pointerInputs.push_back({PointerKindOf(finger.phase), control->touch.touchId, finger.position});
        Announce(Touchscreen(), false, changes);
    }
}

void Input::Handle(const GamepadAdded& gamepad) {
    // A second report of a known id is ignored. The device joins the list before the event is
    // raised, so listeners already find it in Devices().
    if (FindDevice(DeviceKind::Gamepad, gamepad.id) == AllDevices().end()) {
        s_currentGamepad = AllDevices().emplace_back(std::make_unique<InputDevice>(gamepad)).get();
        OnDeviceChange.Raise(*s_currentGamepad, DeviceChange::Added);
    }
}

void Input::Handle(const GamepadRemoved& gamepad) {
    const auto found = FindDevice(DeviceKind::Gamepad, gamepad.id);
    if (found == AllDevices().end()) {
        return;
    }
    // Whatever it held is let go.
    for (const InputControl& control : (*found)->Controls()) {
        Rest(**found, control.name);
    }
    // Taking ownership out of the list keeps the device alive for the comparison and the listeners
    // below, while Devices() no longer shows it.
    const std::unique_ptr<InputDevice> removed = std::move(*found);
    AllDevices().erase(found);
    if (s_currentGamepad == removed.get()) {
        // Gamepads come after the fixed devices, so the last entry is a gamepad exactly when one
        // is left, and the list is never empty.
        s_currentGamepad = AllDevices().back()->Kind() == DeviceKind::Gamepad ? AllDevices().back().get() : nullptr;
    }
    OnDeviceChange.Raise(*removed, DeviceChange::Removed);
}

// Sets a control to zero and tells the actions, so that those following it can cancel. This goes
// straight to Dispatch: OnEvent listeners and Rebinding do not hear of it. A control already at
// zero causes nothing.
void Input::Rest(InputDevice& device, std::string_view control) {
    if (device.Find(control)->value != Vec2(0)) {
        InputDevice::Changes changes;
        device.Apply(control, Vec2(0), changes);
        InputAction::Dispatch({device, true, changes.changed, {}});
    }
}

void Input::Announce(const InputDevice& device, bool isDelta, const InputDevice::Changes& changes) {
    // The event only views `changes` and the device, so a listener must not keep it after the
    // call.
    const InputEvent event{device, isDelta, changes.changed, changes.pressed};
    OnEvent.Raise(event);
    // An event that Rebinding captures stops here, so the key chosen for a binding does not also
    // trigger an action.
    if (!Rebinding::Capture(event)) {
        InputAction::Dispatch(event);
    }
}

void InstallInput() {
    Types::Register<InputActionAsset>();
    Assets::RegisterFileType<InputActionAsset>(".inputactions");
    Frame::On(Phase::Input) += &Input::Update;
}

} // namespace Tovemark::Engine
