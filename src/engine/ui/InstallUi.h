#pragma once

namespace Tovemark::Engine {

/// Registers this folder's types and joins the panels to the frame.
void InstallUi();

} // namespace Tovemark::Engine
