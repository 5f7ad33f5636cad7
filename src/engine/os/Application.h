#pragma once

#include "engine/core/Event.h"

#include <filesystem>
#include <string>

namespace Tovemark::Engine {

/// Facts about this run, fixed at start-up.
struct ApplicationInfo {
    std::string version;
    /// Where saves and preferences live.
    std::filesystem::path persistentDataPath;
    /// Where the baked content lives.
    std::filesystem::path dataPath;
    /// No window and no sound device.
    bool headless = false;
    /// An input script plays instead of a person.
    bool scripted = false;
    /// The user's language, as a code such as "de".
    std::string systemLanguage = "en";
};

/// The process as the game sees it. Main thread, except where noted.
class Application {
public:
    static void Initialize(ApplicationInfo info);
    /// Any thread.
    static const ApplicationInfo& Info();

    /// Asks for the quit road, which is taken once this frame is over. Any thread, and signal handlers.
    static void Quit();
    static bool QuitRequested();
    static void CancelQuit();
    /// Makes SIGINT and SIGTERM call Quit.
    static void QuitOnSignals();

    static bool HasFocus();
    static void SetFocus(bool focused);
    /// Paused means put away (minimised); losing the focus is not a pause.
    static void SetPaused(bool paused);

    static inline Event<bool> OnFocusChanged;
    static inline Event<bool> OnPauseChanged;
    /// Raised once, while the scene is still whole.
    static inline Event<> OnQuitting;
};

} // namespace Tovemark::Engine
