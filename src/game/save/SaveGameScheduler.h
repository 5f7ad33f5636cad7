#pragma once

#include "engine/core/Delegate.h"
#include "game/save/SaveGameOption.h"

namespace Tovemark::Games::Brantlow::ORM {

/// Low waits for the next flush; High starts one; Medium starts one unless an auto-save is near.
NAMED_ENUM(SchedulePriority, int, Low, Medium, High);

/// Decides when changed documents reach the disk: on request, on a timer, at pause and at quit.
/// Any thread, except for the handlers. See docs/saving.md.
class SaveGameScheduler {
public:
    static constexpr int MobileCloudSaveWaitTimeoutMs = 500;

    static bool IsInitialized();
    static bool IsDirty() { return DirtyData() != SaveGameOption::None; }
    static SaveGameOption DirtyData();
    static float AutoSaveInterval();
    static bool AutoSaveEnabled() { return AutoSaveInterval() > 0; }

    /// Starts the auto-save loop, once. The other operations see to it.
    static void Initialize();
    /// Returns whether a flush was started, on a worker.
    static bool RequestSave(SaveGameOption option, SchedulePriority priority);
    /// Writes the dirty documents and gives them. None when another flush is running, and after a failure, which is
    /// logged and leaves them dirty.
    static SaveGameOption Flush();

    static void HandlePause();
    static void HandleQuit();
    static void OnApplicationSuspend(const Callback& onComplete);
    /// Stops the loop and forgets what is dirty.
    static void Dispose();
};

} // namespace Tovemark::Games::Brantlow::ORM
