#pragma once

#include <functional>
#include <limits>

namespace Tovemark::Engine {

/// The main thread, the pool of workers beside it, and the roads between them. Every member works on any thread
/// unless it says otherwise, and none depends on the time scale.
class Threads {
public:
    using Job = std::function<void()>;
    static constexpr double FOREVER = std::numeric_limits<double>::infinity();

    /// The process's first thread, which runs the frames.
    static bool IsMain();

    /// Runs the job on the main thread later: never inside this call.
    static void Post(Job job);
    /// Runs the job on the main thread and waits for it, passing its exception back; inline when already there.
    /// Throws TaskCanceled once the engine has shut down.
    static void Send(const Job& job);
    static void RunOnWorker(Job job);
    /// Runs the job on the main thread at that real time, or as soon as `early` holds.
    static void PostAt(double realTime, Job job, std::function<bool()> early = {});

    /// Blocks until the condition holds (true), or until the time is up or the engine shuts down (false). The
    /// condition must only read atomics; call Wake after changing them. A blocked main thread keeps serving posts,
    /// sends and delays, and skips the virtual clock ahead when nothing else can happen.
    static bool BlockUntil(const std::function<bool()>& condition, double timeoutSeconds = FOREVER);
    static void Wake();

    /// Main thread: runs what has been posted or has fallen due so far.
    static void Pump();
    /// Main thread: serves the workers until each has finished or waits for time to pass.
    static void Settle();
    /// Main thread: releases blocked workers, drops waiting jobs and joins the pool.
    static void Shutdown();
};

} // namespace Tovemark::Engine
