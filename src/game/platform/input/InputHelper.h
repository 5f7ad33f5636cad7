#pragma once

#include "engine/input/InputDevice.h"
#include "game/Prelude.h"

namespace Tovemark::Games::Brantlow::Game {

struct InputHelper {
    /// Whether any control is away from its rest, however little. False for no device.
    static bool HasActuatedControl(const InputDevice* device) {
        return device && std::ranges::any_of(device->Controls(),
                                             [](const InputControl& control) { return control.value != Vec2(0); });
    }
};

} // namespace Tovemark::Games::Brantlow::Game
