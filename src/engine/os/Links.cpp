/*
 * Lets through only texts that start with a lower-case http or https prefix, so other schemes do
 * not reach the desktop's handlers. A logged link in a scripted or headless run counts as opened.
 */
#include "engine/os/Links.h"

#include "engine/os/Application.h"

#include <SDL.h>

namespace Tovemark::Engine::Links {

bool Open(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        Log::Warning("'{0}' is not a web address.", url);
        return false;
    }
    if (Application::Info().scripted || Application::Info().headless) {
        Log::Info("Open link: {0}", url);
    } else if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Could not open {0}: {1}", url, SDL_GetError());
        return false;
    }
    return true;
}

} // namespace Tovemark::Engine::Links
