#include "engine/os/DeviceEvents.h"

#include "engine/os/Application.h"

#include <SDL.h>

namespace Tovemark::Engine {
namespace {

void HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: Application::SetFocus(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: Application::SetFocus(false); break;
    case SDL_WINDOWEVENT_MINIMIZED: Application::SetPaused(true); break;
    case SDL_WINDOWEVENT_RESTORED: Application::SetPaused(false); break;
    default: break;
    }
}

} // namespace

void DeviceEvents::Poll() {
    SDL_Event event;
    while (SDL_WasInit(SDL_INIT_EVENTS) && SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            Application::Quit();
        } else if (event.type == SDL_WINDOWEVENT && !Application::Info().scripted) {
            HandleWindowEvent(event.window);
        }
    }
}

} // namespace Tovemark::Engine
