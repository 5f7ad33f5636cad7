/*
 * Interprets the texts of a binding: which control a path means, what to call it on screen, and
 * how processors and composites shape a value. Process cuts the processor list into calls and
 * feeds the value through them, while Compose builds a value from the parts that are held. Both
 * read numbers from texts such as "factor=5" through the same helper.
 */
#include "engine/input/InputBinding.h"

#include <fnmatch.h>

namespace Tovemark::Engine {
namespace {

/// The number after "name=" in a text such as "Scale(factor=5)".
float Parameter(std::string_view call, std::string_view name, float fallback) {
    // For "min" in "AxisDeadzone(min=0.2,max=0.8)" the text is cut after "min=" and ends at the
    // comma, which leaves 0.2. A missing name or an unreadable number gives the fallback.
    const std::size_t at = call.find(name);
    if (at == call.npos || call.substr(at + name.size(), 1) != "=") {
        return fallback;
    }
    call.remove_prefix(at + name.size() + 1);
    return ParseNumber<float>(call.substr(0, call.find_first_of(",)"))).value_or(fallback);
}

Vec2 ApplyProcessor(std::string_view call, Vec2 value) {
    if (call.starts_with("Invert")) {
        return Vec2(0) - value;
    }
    if (call.starts_with("Scale")) {
        return value * Parameter(call, "factor", 1);
    }
    if (call.starts_with("AxisDeadzone")) {
        const float min = Parameter(call, "min", 0.125f);
        const float max = Parameter(call, "max", 0.925f);
        const float size = std::abs(value.x);
        // Rescales the range between min and max to 0..1 and puts the sign back: with the
        // defaults, -0.525 becomes -(0.525 - 0.125) / 0.8 = -0.5. Equal limits never reach the
        // division, because one of the two comparisons catches every size.
        return {size < min ? 0 : std::copysign(size >= max ? 1 : InverseLerp(min, max, size), value.x), 0};
    }
    return value;
}

bool HasUsage(const InputControl& control, std::string_view usage) {
    return EqualsIgnoreCase(usage, "{Cancel}") && control.device->Kind() == DeviceKind::Keyboard &&
           control.name == "escape";
}

} // namespace

bool PathMatches(std::string_view path, const InputControl& control) {
    const std::size_t slash = path.find('/');
    const std::string_view device = path.substr(0, slash);
    // The length test rejects "<>", which names no layout.
    const bool isLayout = device.size() > 2 && device.front() == '<' && device.back() == '>';
    if (device != "*" && !(isLayout && control.device->HasLayout(device.substr(1, device.size() - 2)))) {
        return false;
    }
    if (slash == path.npos) {
        return true;
    }
    const std::string_view name = path.substr(slash + 1);
    if (Contains(name, "*")) {
        return fnmatch(std::string(name).c_str(), control.name.c_str(), FNM_PATHNAME | FNM_CASEFOLD) == 0;
    }
    return EqualsIgnoreCase(name, control.name) || HasUsage(control, name);
}

std::string DisplayNameOf(std::string_view path) {
    // Without a slash, find gives npos, and adding 1 wraps to 0, so the whole path is used.
    const std::string_view control = path.substr(path.find('/') + 1);
    std::string text = path.starts_with("<Keyboard>") ? DeviceEvents::KeyLabel(control) : std::string();
    if (!text.empty()) {
        return text;
    }
    // Starts a new word at a capital, at a slash and after "Numpad": "leftStick/x" becomes "Left
    // Stick X", and "numpad1" becomes "Numpad 1".
    for (const char letter : control) {
        const bool beginsWord = (letter >= 'A' && letter <= 'Z') || (text == "Numpad") || letter == '/';
        text += beginsWord && !text.empty() ? " " : "";
        if (letter != '/') {
            text += text.empty() || text.back() == ' ' ? ToUpper({&letter, 1}).front() : letter;
        }
    }
    return text;
}

void InputBinding::Describe(Type<InputBinding>& type) {
    type.Field("name", &InputBinding::name)
        .Field("id", &InputBinding::id)
        .Field("path", &InputBinding::path)
        .Field("interactions", &InputBinding::interactions)
        .Field("processors", &InputBinding::processors)
        .Field("groups", &InputBinding::groups)
        .Field("action", &InputBinding::action)
        .Field("isComposite", &InputBinding::isComposite)
        .Field("isPartOfComposite", &InputBinding::isPartOfComposite);
}

bool InputBinding::IsInGroup(std::string_view group) const {
    // Compares whole entries, so "Pad" does not find "Gamepad".
    return std::ranges::any_of(Split(groups, ';'),
                               [&](const std::string& own) { return EqualsIgnoreCase(own, group); });
}

Vec2 InputBinding::Process(Vec2 value) const {
    for (std::string_view rest = processors; !rest.empty();) {
        const std::size_t mark = rest.find_first_of("(,");
        // A call with parentheses ends at the first comma after its ")", since commas inside
        // separate parameters. "AxisDeadzone(min=0.2,max=0.8),Invert" thus gives two calls, run
        // from left to right.
        const std::size_t end = mark != rest.npos && rest[mark] == '(' ? rest.find(',', rest.find(')')) : mark;
        value = ApplyProcessor(Trim(rest.substr(0, end)), value);
        rest = end == rest.npos ? "" : rest.substr(end + 1);
    }
    return value;
}

Vec2 InputBinding::Compose(const std::function<bool(std::string_view role)>& isHeld) const {
    // Gives -1, 0 or 1; opposite parts held together cancel out.
    const auto axis = [&](const char* negative, const char* positive) { return isHeld(positive) - isHeld(negative); };
    if (path.starts_with("2DVector")) {
        // Keeps diagonals from being stronger: right and up give about (0.71, 0.71), not (1, 1).
        return Normalized(Vec3(axis("left", "right"), axis("down", "up"), 0));
    }
    const int side = axis("negative", "positive");
    return {side == 0 ? 0 : side < 0 ? Parameter(path, "minValue", -1) : Parameter(path, "maxValue", 1), 0};
}

} // namespace Tovemark::Engine
