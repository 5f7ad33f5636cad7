#pragma once

#include "engine/core/Math.h"

namespace Tovemark::Engine {

/// Brings the devices to the screen's panel, whichever action maps are enabled: the mouse and each finger as pointers,
/// and the arrow keys, d-pad and left stick as navigation events.
class ScreenInput {
public:
    static void Install();
    static bool IsPointerOverUi();
    /// The part of the window that nothing covers, in pixels from the bottom left. On a desktop that is all of it.
    static Rect SafeArea();
};

} // namespace Tovemark::Engine
