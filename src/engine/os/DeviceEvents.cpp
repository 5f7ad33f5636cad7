/*
 * Translates SDL events into the engine's own device events and queues them until Take collects
 * them. Poll offers each event to the gamepads first and then to the window handlers, which push
 * named controls or fingers. Push is also where mouse input becomes touch input when the mouse
 * acts as a finger. Positions are turned from SDL's top-left origin to a bottom-left one on the
 * way.
 */
#include "engine/os/DeviceEvents.h"

#include "engine/os/Application.h"
#include "engine/os/SdlGamepads.h"
#include "engine/os/SdlKeys.h"
#include "engine/os/Window.h"

namespace Tovemark::Engine {
namespace {

std::vector<DeviceEvent> s_queue;

struct {
    bool enabled = false;
    bool down = false;
    Vec2 position{0};
} s_mouseFinger;

// Only the position and the left button have a meaning for a finger; other mouse controls are
// dropped in this mode.
void PushAsFinger(const ControlChange& change) {
    // One fixed id ties press, moves and release to the same touch.
    constexpr std::int64_t FINGER = -1;
    const bool pressed = change.value.x > 0;
    if (change.control == "position") {
        // Remembered while the button is up too, since a touch begins at the last known position.
        s_mouseFinger.position = change.value;
        if (s_mouseFinger.down) {
            s_queue.emplace_back(FingerChange{FINGER, TouchPhase::Moved, change.value});
        }
    } else if (change.control == "leftButton" && std::exchange(s_mouseFinger.down, pressed) != pressed) {
        s_queue.emplace_back(
            FingerChange{FINGER, pressed ? TouchPhase::Began : TouchPhase::Ended, s_mouseFinger.position});
    }
}

void HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: Application::SetFocus(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: Application::SetFocus(false); break;
    case SDL_WINDOWEVENT_MINIMIZED: Application::SetPaused(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: Application::SetPaused(false); break;
    default: break;
    }
}

void PushMouse(const char* control, Vec2 value) {
    DeviceEvents::Push(ControlChange{DeviceKind::Mouse, control, value});
}

void PushMousePosition(int x, int y) {
    // SDL counts y downwards: in a window 720 high, y = 20 becomes 700.
    PushMouse("position", Vec2(x, Window::Size().y - y));
}

void HandleMouseButton(const SDL_MouseButtonEvent& event) {
    static constexpr std::array NAMES{"leftButton", "middleButton", "rightButton"};
    // SDL numbers left, middle and right as 1 to 3. Further buttons have no name here and would
    // index past the array.
    if (event.button >= SDL_BUTTON_LEFT && event.button <= SDL_BUTTON_RIGHT) {
        // The position goes first, so the press happens where the click was, even if no motion
        // event came before it.
        PushMousePosition(event.x, event.y);
        PushMouse(NAMES[event.button - SDL_BUTTON_LEFT], {event.state == SDL_PRESSED, 0});
    }
}

void HandleFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
    // A laptop's touchpad reports fingers too.
    if (SDL_GetTouchDeviceType(event.touchId) == SDL_TOUCH_DEVICE_DIRECT) {
        // SDL gives finger positions as 0..1 of the window, so y = 0.25 in a window 800 high
        // becomes 0.75 * 800 = 600.
        DeviceEvents::Push(FingerChange{event.fingerId, phase, Vec2(event.x, 1 - event.y) * Vec2(Window::Size())});
    }
}

void HandleKey(const SDL_KeyboardEvent& event) {
    std::string name = SdlKeys::NameOf(event.keysym.scancode);
    // Key repeats are dropped, so a held key is one press. Keys without a name have no control to
    // set.
    if (!event.repeat && !name.empty()) {
        DeviceEvents::Push(ControlChange{DeviceKind::Keyboard, std::move(name), {event.state == SDL_PRESSED, 0}});
    }
}

void HandleWindowInput(const SDL_Event& event) {
    switch (event.type) {
    case SDL_WINDOWEVENT: HandleWindow(event.window); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: HandleKey(event.key); break;
    case SDL_MOUSEMOTION: PushMousePosition(event.motion.x, event.motion.y); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: HandleMouseButton(event.button); break;
    case SDL_MOUSEWHEEL: PushMouse("scroll", {event.wheel.preciseX, event.wheel.preciseY}); break;
    case SDL_FINGERDOWN: HandleFinger(event.tfinger, TouchPhase::Began); break;
    case SDL_FINGERMOTION: HandleFinger(event.tfinger, TouchPhase::Moved); break;
    case SDL_FINGERUP: HandleFinger(event.tfinger, TouchPhase::Ended); break;
    default: break;
    }
}

} // namespace

void DeviceEvents::OpenGamepads() {
    // Stops SDL from also reporting touches as mouse events and the mouse as touches, which would
    // deliver one action twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SdlGamepads::Open();
}

void DeviceEvents::Poll() {
    SDL_Event event;
    while (SDL_WasInit(SDL_INIT_EVENTS) && SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            Application::Quit();
        } else if (!SdlGamepads::Handle(event) && !Application::Info().scripted) {
            HandleWindowInput(event);
        }
    }
}

// The check for scripted runs is in Poll, so events pushed directly are queued in such a run as
// well.
void DeviceEvents::Push(DeviceEvent event) {
    const auto* change = std::get_if<ControlChange>(&event);
    if (s_mouseFinger.enabled && change && change->device == DeviceKind::Mouse) {
        PushAsFinger(*change);
    } else {
        s_queue.push_back(std::move(event));
    }
}

std::vector<DeviceEvent> DeviceEvents::Take() {
    // Leaves an empty queue behind, so each event is handed out once, in order of arrival.
    return std::exchange(s_queue, {});
}

void DeviceEvents::SetMouseActsAsFinger(bool actsAsFinger) {
    s_mouseFinger.enabled = actsAsFinger;
}

std::vector<std::string> DeviceEvents::KeyNames() {
    return SdlKeys::AllNames();
}

std::string DeviceEvents::KeyLabel(std::string_view name) {
    return SdlKeys::LabelOf(name);
}

void DeviceEvents::SetMotorSpeeds(int gamepadId, float low, float high) {
    SdlGamepads::Rumble(gamepadId, low, high);
}

// Does nothing without SDL's video part or in a scripted run, where no person needs the cursor.
void DeviceEvents::SetCursor(bool visible, bool locked) {
    // As a finger the mouse must stay where it can be seen and moved.
    if (SDL_WasInit(SDL_INIT_VIDEO) && !s_mouseFinger.enabled && !Application::Info().scripted) {
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
        SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
    }
}

} // namespace Tovemark::Engine
