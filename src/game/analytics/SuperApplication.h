#pragma once

#include "engine/core/Task.h"
#include "engine/os/Application.h"
#include "game/Prelude.h"

namespace Tovemark::Games::Analytics {

/// Facts about the application, for any thread. The engine serves them everywhere, so nothing here waits.
class SuperApplication {
public:
    static std::string Version() { return Application::Info().version; }
    /// True until the application has been asked to quit.
    static bool IsPlaying() { return !Application::QuitRequested(); }

    static Task<std::string> GetVersionAsync() { return Task<std::string>::FromResult(Version()); }
    static Task<bool> GetIsPlayingAsync() { return Task<bool>::FromResult(IsPlaying()); }
};

} // namespace Tovemark::Games::Analytics
