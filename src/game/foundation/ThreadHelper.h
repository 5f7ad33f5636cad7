#pragma once

#include "engine/core/Log.h"
#include "engine/core/Threads.h"
#include "game/Prelude.h"

namespace Tovemark::Games::EventHandling {

class ThreadHelper {
public:
    static bool IsMainThread() { return Threads::IsMain(); }

    /// Logs an error that names the calling function when this is not the main thread.
    static void MainThread(const char* caller = __builtin_FUNCTION()) {
        if (!IsMainThread()) {
            Guard([&] { Log::Error("{0} is called from non-main thread!", caller); });
        }
    }
};

} // namespace Tovemark::Games::EventHandling
