/*
 * Turns control paths into device events. Hold looks for a button that fits the path on a
 * keyboard, a mouse and the pads, and pushes its change; Click builds on it.
 */
#include "app/script/ScriptedDevices.h"

#include "engine/input/InputBinding.h"
#include "engine/os/Window.h"

namespace Tovemark::App::ScriptedDevices {
namespace {

using namespace Engine;

/// Their ids are out of the way of real ones.
const std::array<GamepadAdded, 3> PADS{{{-1, "XInputController", "Scripted pad", ""},
                                        {-2, "DualShockGamepad", "Scripted pad", "Sony"},
                                        {-3, "SwitchProControllerHID", "Scripted pad", "Nintendo"}}};

// A stick's direction becomes a lean of the whole stick: "leftStick/left" gives "leftStick" at
// (-1, 0). Others, "dpad/left" among them, keep their name and get (1, 0). Letting go is (0, 0)
// for both.
ControlChange ChangeOf(const InputControl& control, bool down) {
    static const std::map<std::string, Vec2, std::less<>> LEANS{
        {"left", {-1, 0}}, {"right", {1, 0}}, {"up", {0, 1}}, {"down", {0, -1}}};
    const std::vector<std::string> steps = Split(control.name, '/');
    const bool leans = steps.size() == 2 && steps[0].ends_with("Stick");
    const Vec2 value = leans ? LEANS.at(steps[1]) : Vec2(1, 0);
    return {control.device->Kind(), leans ? steps[0] : control.name, down ? value : Vec2(0),
            control.device->GamepadId()};
}

bool HoldOn(const InputDevice& model, std::string_view path, bool down, const GamepadAdded* pad = nullptr) {
    const auto control = std::ranges::find_if(model.Controls(), [&](const InputControl& candidate) {
        return candidate.isButton && PathMatches(path, candidate);
    });
    if (control == model.Controls().end()) {
        return false;
    }
    // The pad is announced ahead of the change that carries its id.
    if (pad) {
        DeviceEvents::Push(*pad);
    }
    DeviceEvents::Push(ChangeOf(*control, down));
    return true;
}

} // namespace

// Stops at the first device with a match, so a path that fits several pads goes to the first in
// PADS.
bool Hold(std::string_view path, bool down) {
    return HoldOn(InputDevice(DeviceKind::Keyboard), path, down) ||
           HoldOn(InputDevice(DeviceKind::Mouse), path, down) ||
           std::ranges::any_of(PADS,
                               [&](const GamepadAdded& pad) { return HoldOn(InputDevice(pad), path, down, &pad); });
}

Vec2 FromTopLeft(Vec2 pixel) {
    // In a window 1080 high, 100 from the top is 980 from the bottom.
    return {pixel.x, static_cast<float>(Window::Size().y) - pixel.y};
}

Routine Click(Vec2 position) {
    // The pointer moves a frame before the press, and the release comes a frame after it.
    DeviceEvents::Push(ControlChange{DeviceKind::Mouse, "position", position});
    for (const bool down : {true, false}) {
        co_await Yield::NextFrame;
        Hold("<Mouse>/leftButton", down);
    }
    co_await Yield::NextFrame;
}

} // namespace Tovemark::App::ScriptedDevices
