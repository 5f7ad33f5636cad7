#pragma once

#include <SDL.h>
#include <string>
#include <vector>

// The keys that the engine knows, by name. Private to this folder.
namespace Tovemark::Engine::SdlKeys {

/// Empty for a key that is not one of them.
std::string NameOf(SDL_Scancode code);
std::vector<std::string> AllNames();
std::string LabelOf(std::string_view name);

} // namespace Tovemark::Engine::SdlKeys
