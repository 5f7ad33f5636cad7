#pragma once

#include <string>

// The computer that the game runs on. Any thread.
namespace Tovemark::Engine::Machine {

std::string Name();
/// The same on every run here, and of no use to other programs.
std::string UniqueId();

} // namespace Tovemark::Engine::Machine
