/*
 * Owns the process's one window and its OpenGL ES context, held in file-level state. With a
 * display both are made at opening; a headless run makes a hidden pair when a context is first
 * required. Size, presentation and mode calls then depend on whether there is a visible window,
 * and closing ends SDL as a whole.
 */
#include "engine/os/Window.h"

#include "engine/os/Application.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

namespace Tovemark::Engine {
namespace {

std::string s_title;
std::optional<Int2> s_fixedSize;
SDL_Window* s_window = nullptr;
SDL_GLContext s_context = nullptr;

// A headless window may exist, but it counts as absent for presenting, measuring and mode changes.
bool IsOnScreen() {
    return s_window && !Application::Info().headless;
}

/// Keeps every library loaded so far, the driver's among them, until the process ends. Closing the window would
/// unload the driver, whose threads' thread-local blocks then point into unmapped memory, which the leak check at exit
/// of the sanitized builds reads.
void PinLoadedLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            // The main program is listed with an empty name and needs no pinning.
            if (info->dlpi_name && *info->dlpi_name) {
                // NOLOAD finds a library already present instead of loading one, and NODELETE
                // makes it stay.
                dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            }
            // Any other value would end the walk early.
            return 0;
        },
        nullptr);
}

void Require(bool succeeded) {
    if (!succeeded) {
        throw NoGraphicsError(std::string("No usable OpenGL ES 3.0 driver: ") + SDL_GetError());
    }
}

} // namespace

void Window::Open(std::string title, std::optional<Int2> fixedSize) {
    // Title and size are stored first because RequireContext reads them, in a headless run perhaps
    // much later.
    s_title = std::move(title);
    s_fixedSize = fixedSize;
    if (!Application::Info().headless) {
        RequireContext();
    }
}

void Window::Close() {
    if (s_window) {
        // The context goes before its window. Nulling both lets Close run twice and RequireContext
        // start afresh.
        SDL_GL_DeleteContext(std::exchange(s_context, nullptr));
        SDL_DestroyWindow(std::exchange(s_window, nullptr));
    }
    SDL_Quit();
}

void Window::RequireContext() {
    if (s_context) {
        return;
    }
    const bool headless = Application::Info().headless;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (headless) {
        // Override priority beats a driver chosen in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    Require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0);
    // Without a desktop SDL falls back on a window that nobody can see.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
        throw NoGraphicsError("There is no display to open a window on; --headless needs none.");
    }
    // SDL reads these attributes when it creates the window and context, so they must come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }

    // No window exists yet, so this is the fixed size or the default.
    const Int2 size = Size();
    const Uint32 flags = SDL_WINDOW_OPENGL | (headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE);
    s_window = SDL_CreateWindow(s_title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    Require(s_window != nullptr);
    s_context = SDL_GL_CreateContext(s_window);
    Require(s_context != nullptr);
    // Has to follow the context's creation, which brings the driver in.
    PinLoadedLibraries();
    // A scripted run does not wait for the display's refresh.
    SDL_GL_SetSwapInterval(Application::Info().scripted ? 0 : 1);
}

void Window::Present() {
    if (IsOnScreen()) {
        SDL_GL_SwapWindow(s_window);
    }
}

Int2 Window::Size() {
    Int2 size = s_fixedSize.value_or(DEFAULT_SIZE);
    if (IsOnScreen()) {
        SDL_GL_GetDrawableSize(s_window, &size.x, &size.y);
    }
    // Keeps each side at 1 or more, so that dividing by a side is defined.
    return glm::max(size, 1);
}

Int2 Window::DesktopSize() {
    SDL_DisplayMode mode;
    // mode is filled only when the query succeeds, so it is read only if known.
    const bool known = IsOnScreen() && SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(s_window), &mode) == 0;
    return known ? Int2(mode.w, mode.h) : Size();
}

bool Window::IsFullScreen() {
    return IsOnScreen() && (SDL_GetWindowFlags(s_window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::SetMode(Int2 size, bool fullScreen) {
    if (s_fixedSize || !IsOnScreen()) {
        return;
    }
    // Full screen is left first, so that the comparison below sees the windowed size.
    SDL_SetWindowFullscreen(s_window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // An unchanged size leaves the window where the user put it.
    if (!fullScreen && size != Size()) {
        SDL_SetWindowSize(s_window, size.x, size.y);
        SDL_SetWindowPosition(s_window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
}

} // namespace Tovemark::Engine
