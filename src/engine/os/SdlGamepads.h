#pragma once

#include <SDL.h>

// Turns SDL's game controllers into device events. Private to this folder.
namespace Tovemark::Engine::SdlGamepads {

void Open();
/// False when the event is not about a gamepad.
bool Handle(const SDL_Event& event);
void Rumble(int id, float low, float high);

} // namespace Tovemark::Engine::SdlGamepads
