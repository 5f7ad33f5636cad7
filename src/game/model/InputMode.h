#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "game/Prelude.h"

namespace Tovemark::Games::Brantlow::ORM {

/// What the player is playing with, which picks the glyphs.
NAMED_ENUM(InputMode, int, XBox, Switch, PS4, PS4JA, JoyConL, JoyConR, Keyboard, Touch);
/// The gamepad families; each has the number of its InputMode.
NAMED_ENUM(ControllerMode, int, XBox, Switch, PS4, PS4JA, JoyConL, JoyConR);
NAMED_ENUM(InputDeviceType, int, Gamepad, Keyboard, Touch);

inline namespace InputModeExtensions {

/// Scales the strengths of the low and the high motor, so that every family rumbles about as hard.
constexpr Vec2 Calibrate(InputMode mode, Vec2 strength) {
    switch (mode) {
    case InputMode::PS4:
    case InputMode::PS4JA: return strength * 0.8F;
    case InputMode::JoyConL:
    case InputMode::JoyConR: return strength * 2.F;
    case InputMode::Switch: return strength * 1.3F;
    default: return strength;
    }
}

constexpr InputMode ToInputMode(ControllerMode mode, InputDeviceType device) {
    const bool isKnown = mode >= ControllerMode::XBox && mode <= ControllerMode::JoyConR;
    switch (device) {
    case InputDeviceType::Gamepad: return isKnown ? static_cast<InputMode>(mode) : InputMode::XBox;
    case InputDeviceType::Keyboard: return InputMode::Keyboard;
    case InputDeviceType::Touch: return InputMode::Touch;
    default: return InputMode::XBox;
    }
}

inline InputDeviceType ToInputDeviceType(InputMode mode) {
    if (mode < InputMode::XBox || mode > InputMode::Touch) {
        throw std::out_of_range("mode is out of range: " + EnumName(mode));
    }
    if (mode == InputMode::Keyboard) {
        return InputDeviceType::Keyboard;
    }
    return mode == InputMode::Touch ? InputDeviceType::Touch : InputDeviceType::Gamepad;
}

} // namespace InputModeExtensions
} // namespace Tovemark::Games::Brantlow::ORM
