#pragma once

#include "engine/os/Application.h"

#include <functional>
#include <vector>

namespace Tovemark::Engine {

/// What a run of the main loop cost.
struct RunStats {
    /// Each frame's processor time on the main thread, without the graphics driver's.
    std::vector<float> frameCpuMs;
    /// The same without the frames that read or swap in a scene, and those right after a swap.
    std::vector<float> frameCpuMsOutsideLoads;
    bool previousFrameLoadedScene = false;
    int drawCallsMax = 0;
};

/// Joins the engine's systems and drives them.
class Runtime {
public:
    /// Installs every system and mounts the content. Throws ContentError.
    static void Start(ApplicationInfo info);

    /// Runs frames until the application is asked to quit; `beforeFrame` runs ahead of each. On the real clock it
    /// sleeps between frames.
    static void Run(const std::function<void()>& beforeFrame, RunStats* stats = nullptr);

    /// The quit road: tells the game, destroys the scene, joins the workers and closes the devices.
    static void Stop();
};

} // namespace Tovemark::Engine
