/*
 * Translates SDL controller events into the engine's device events and passes motor speeds back. A
 * pad must be opened when it is added, because SDL reports buttons and axes only for open ones.
 * From then on it is known by its instance id, which the pushed events carry and rumble takes.
 */
#include "engine/os/SdlGamepads.h"

#include "engine/core/Log.h"
#include "engine/os/DeviceEvents.h"

namespace Tovemark::Engine::SdlGamepads {
namespace {

/// Below this a stick or trigger is at rest, however worn it is.
constexpr float DEAD_ZONE = 0.2f;
// USB vendor ids that choose the layout; any other vendor gets the XInput one.
constexpr Uint16 SONY = 0x054C;
constexpr Uint16 NINTENDO = 0x057E;

// In SDL's order; its buttons go by position.
constexpr std::array BUTTONS{"buttonSouth",   "buttonEast", "buttonWest",     "buttonNorth",     "select",
                             "home",          "start",      "leftStickPress", "rightStickPress", "leftShoulder",
                             "rightShoulder", "dpad/up",    "dpad/down",      "dpad/left",       "dpad/right"};

// Takes a device index, which is what SDL's added event holds; the other events hold the instance
// id. A pad that cannot be opened is not announced.
void Add(int index) {
    SDL_GameController* pad = SDL_GameControllerOpen(index);
    if (!pad) {
        return;
    }
    const Uint16 vendor = SDL_GameControllerGetVendor(pad);
    const char* name = SDL_GameControllerName(pad);
    DeviceEvents::Push(GamepadAdded{.id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)),
                                    .layout = vendor == SONY       ? "DualShockGamepad"
                                              : vendor == NINTENDO ? "SwitchProControllerHID"
                                                                   : "XInputController",
                                    .product = name ? name : "",
                                    .manufacturer = vendor == SONY       ? "Sony"
                                                    : vendor == NINTENDO ? "Nintendo"
                                                                         : ""});
}

void HandleAxis(const SDL_ControllerAxisEvent& event) {
    // Reads the pad's present state rather than the event's value, so that both axes of a stick
    // can be sent together. The dead zone is cut from the magnitude and the sign put back: -0.6
    // becomes -(0.6 - 0.2) / 0.8 = -0.5.
    const auto read = [&](int axis) {
        SDL_GameController* pad = SDL_GameControllerFromInstanceID(event.which);
        const float value = SDL_GameControllerGetAxis(pad, static_cast<SDL_GameControllerAxis>(axis)) / 32767.f;
        return std::copysign(InverseLerp(DEAD_ZONE, 1, std::abs(value)), value);
    };
    const auto push = [&](const char* control, Vec2 value) {
        DeviceEvents::Push(ControlChange{DeviceKind::Gamepad, control, value, event.which});
    };
    // SDL numbers the four stick axes before the two triggers.
    if (event.axis >= SDL_CONTROLLER_AXIS_TRIGGERLEFT) {
        push(event.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ? "leftTrigger" : "rightTrigger", {read(event.axis), 0});
    } else {
        // Clearing the lowest bit finds the stick's x axis from either one: right y is 3, which
        // gives 2, and x + 1 is 3 again.
        const int x = event.axis & ~1;
        // SDL's y grows downwards, so it is negated.
        push(x == SDL_CONTROLLER_AXIS_LEFTX ? "leftStick" : "rightStick", {read(x), -read(x + 1)});
    }
}

} // namespace

void Open() {
    // Hints must be set before the subsystem starts. Without this one SDL would take over the
    // interrupt and terminate signals.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Keeps buttons by position, as the BUTTONS table expects, whatever is printed on them.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning("Gamepads are not available: {0}", SDL_GetError());
    }
}

bool Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: Add(event.cdevice.which); return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
        DeviceEvents::Push(GamepadRemoved{event.cdevice.which});
        return true;
    case SDL_CONTROLLERAXISMOTION: HandleAxis(event.caxis); return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        // Buttons past the table's end, such as paddles, push nothing but still count as handled.
        if (const SDL_ControllerButtonEvent& button = event.cbutton; button.button < BUTTONS.size()) {
            DeviceEvents::Push(ControlChange{
                DeviceKind::Gamepad, BUTTONS[button.button], {button.state == SDL_PRESSED, 0}, button.which});
        }
        return true;
    default: return false;
    }
}

void Rumble(int id, float low, float high) {
    constexpr Uint32 LONGEST_MS = 0xFFFF;
    // Clamping first keeps the product within 16 bits: 0.5 gives 32767, and 1.5 gives 65535 like
    // 1.
    const auto strength = [](float speed) { return static_cast<Uint16>(Clamp01(speed) * 0xFFFF); };
    if (SDL_GameController* pad =
            SDL_WasInit(SDL_INIT_GAMECONTROLLER) ? SDL_GameControllerFromInstanceID(id) : nullptr) {
        SDL_GameControllerRumble(pad, strength(low), strength(high), LONGEST_MS);
    }
}

} // namespace Tovemark::Engine::SdlGamepads
