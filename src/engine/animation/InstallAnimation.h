#pragma once

namespace Tovemark::Engine {

/// Registers this folder's types and joins it to the frame.
void InstallAnimation();

} // namespace Tovemark::Engine
