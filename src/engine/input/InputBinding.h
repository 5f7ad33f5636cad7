#pragma once

#include "engine/core/HeapBytes.h"
#include "engine/core/Type.h"
#include "engine/input/InputDevice.h"

namespace Tovemark::Engine {

/// Whether a path such as "<Gamepad>/leftStick/x", "<Touchscreen>/touch*/press" or "*/{Cancel}" means this control.
/// Letter case does not matter, a path without a control means the whole device, and a malformed one means nothing.
bool PathMatches(std::string_view path, const InputControl& control);

/// What to call the control of a path on screen: "Space", "Left Arrow", "A".
std::string DisplayNameOf(std::string_view path);

/// One line of an action's bindings: a control path, or the head of a composite, or one of the parts that follow it.
struct InputBinding {
    static void Describe(Type<InputBinding>& type);
    std::size_t HeapBytes() const {
        return Engine::HeapBytes(name, id, path, interactions, processors, groups, action, overridePath);
    }

    /// A part's role, or a composite's own name.
    std::string name;
    std::string id;
    /// For a composite, "1DAxis" or "2DVector".
    std::string path;
    /// "Press" makes a pass-through action fire only when the binding is pressed.
    std::string interactions;
    /// Any of Invert, Scale(factor) and AxisDeadzone(min, max).
    std::string processors;
    /// The control schemes it belongs to, separated by ";".
    std::string groups;
    std::string action;
    bool isComposite = false;
    bool isPartOfComposite = false;
    std::optional<std::string> overridePath;

    const std::string& EffectivePath() const { return overridePath ? *overridePath : path; }
    std::string DisplayString() const { return isComposite ? name : DisplayNameOf(EffectivePath()); }
    bool IsInGroup(std::string_view group) const;

    /// Runs the processors.
    Vec2 Process(Vec2 value) const;
    /// A composite's value; `isHeld` says whether a part with that role is pressed.
    Vec2 Compose(const std::function<bool(std::string_view role)>& isHeld) const;
};

} // namespace Tovemark::Engine
