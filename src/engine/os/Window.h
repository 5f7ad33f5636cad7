#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace Tovemark::Engine {

class NoGraphicsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The one window and its OpenGL ES 3.0 context. Main thread. In a headless run there is only a size, until
/// something needs the context.
class Window {
public:
    static constexpr Int2 DEFAULT_SIZE{1280, 720};

    /// With a fixed size the window ignores SetMode. Throws NoGraphicsError.
    static void Open(std::string title, std::optional<Int2> fixedSize);
    static void Close();

    /// Makes the context if there is none yet. Throws NoGraphicsError.
    static void RequireContext();
    static void Present();

    /// The drawable area in pixels.
    static Int2 Size();
    static Int2 DesktopSize();
    static bool IsFullScreen();
    /// Full screen covers the desktop at its own resolution.
    static void SetMode(Int2 size, bool fullScreen);
};

} // namespace Tovemark::Engine
