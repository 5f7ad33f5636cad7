#pragma once

#include "engine/core/Routine.h"
#include "engine/os/DeviceEvents.h"

#include <string_view>

// The hands of a script: they queue device events, which the game sees in the next frame.
namespace Tovemark::App::ScriptedDevices {

/// Pushes or lets go of the control at a path. A gamepad's path plugs in a pad of that layout when there is none, and
/// "<Gamepad>/leftStick/left" leans the stick. False when there is no such control.
bool Hold(std::string_view path, bool down);

/// Pixels from the top left, as in a screenshot, to the engine's from the bottom left.
Engine::Vec2 FromTopLeft(Engine::Vec2 pixel);

/// Moves the mouse to a point (from the bottom left) and clicks, over a few frames.
Engine::Routine Click(Engine::Vec2 position);

} // namespace Tovemark::App::ScriptedDevices
