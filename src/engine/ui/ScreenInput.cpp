/*
 * Device input is passed on to the screen's panel from two hooks. In the pointer phase, each
 * queued input moves the router of its pointer and then presses, releases or ends it. Input events
 * turn newly pressed direction controls into navigation events for the focused element. The map of
 * routers also answers whether a pointer is over the UI.
 */
#include "engine/ui/ScreenInput.h"

#include "engine/input/Input.h"
#include "engine/os/Window.h"
#include "engine/scene/Frame.h"
#include "engine/ui/PointerRouter.h"

namespace Tovemark::Engine {
namespace {

std::map<int, PointerRouter> s_pointers;

void RoutePointer(const PointerInput& input) {
    using Kind = PointerInput::Kind;
    const bool isMouse = input.pointerId == PointerInput::MOUSE;
    // A locked cursor points at nothing, so its input leaves the router as it was.
    if (isMouse && Input::IsCursorLocked()) {
        return;
    }
    PointerRouter& pointer = s_pointers.try_emplace(input.pointerId, UiPanel::Screen()).first->second;
    // Input counts y from the bottom and the panel from the top: in a window 1080 high, y = 1000
    // becomes 80. The move precedes Press and Release because they pick at the stored position.
    pointer.MoveTo(UiPanel::ScreenToPanel({input.position.x, static_cast<float>(Window::Size().y) - input.position.y}));
    if (input.kind == Kind::Down) {
        pointer.Press();
    } else if (input.kind == Kind::Up) {
        pointer.Release();
    }
    // A lifted finger hovers over nothing, so its router leaves its elements and is dropped. The
    // mouse still hovers after a button comes up, and keeps its router.
    if (input.kind == Kind::Cancel || (input.kind == Kind::Up && !isMouse)) {
        pointer.Leave();
        s_pointers.erase(input.pointerId);
    }
}

// A pointer at rest enters nothing, so a screen that opens under the mouse keeps the focus it chose.
void RoutePointers() {
    std::ranges::for_each(Input::PointerInputs(), RoutePointer);
}

void RouteNavigation(const InputEvent& event) {
    static const std::map<std::string_view, Int2> DIRECTIONS{
        {"leftArrow", {-1, 0}}, {"a", {-1, 0}}, {"dpad/left", {-1, 0}}, {"leftStick/left", {-1, 0}},
        {"rightArrow", {1, 0}}, {"d", {1, 0}},  {"dpad/right", {1, 0}}, {"leftStick/right", {1, 0}},
        {"upArrow", {0, 1}},    {"w", {0, 1}},  {"dpad/up", {0, 1}},    {"leftStick/up", {0, 1}},
        {"downArrow", {0, -1}}, {"s", {0, -1}}, {"dpad/down", {0, -1}}, {"leftStick/down", {0, -1}}};
    for (const InputControl* control : event.pressed) {
        // Read anew for each control, since the handler of the previous move may have shifted the
        // focus.
        const Ref<Element> focused = UiPanel::Screen().FocusedElement();
        if (const auto found = DIRECTIONS.find(control->name); found != DIRECTIONS.end() && focused) {
            NavigationMoveEvent move;
            move.direction = found->second;
            focused->SendEvent(move);
        }
    }
}

} // namespace

void ScreenInput::Install() {
    Frame::On(Phase::PointerEvents) += &RoutePointers;
    Input::OnEvent += &RouteNavigation;
}

bool ScreenInput::IsPointerOverUi() {
    // This reflects the last routed input of each pointer, not a fresh pick.
    return std::ranges::any_of(s_pointers, [](const auto& entry) { return entry.second.IsOverElement(); });
}

Rect ScreenInput::SafeArea() {
    const Vec2 size = Window::Size();
    return {0, 0, size.x, size.y};
}

} // namespace Tovemark::Engine
