#pragma once

#include <ctime>

namespace Tovemark::Engine {

/// What drawing cost in the current frame. The renderer adds to it; the main loop reads and clears it.
struct FrameStats {
    int drawCalls = 0;
    /// Processor time that the main thread spent inside the graphics driver.
    double driverSeconds = 0;
    /// Whether a scene was read or swapped in: the frame, and the next one where the new scene's first hooks run,
    /// belong to loading it.
    bool loadsScene = false;

    static FrameStats& Current() {
        static FrameStats stats;
        return stats;
    }
};

/// Processor time used by the calling thread.
inline double ThreadCpuSeconds() {
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) * 1e-9;
}

} // namespace Tovemark::Engine
