/*
 * Follows coroutines between the main thread and workers, and checks what a waiter sees on
 * success, error, cancellation and shutdown.
 */
#include "engine/core/Task.h"

#include "support/EngineTest.h"

namespace Tovemark::Engine {
namespace {

using TaskThreadTest = EngineTest;

// Notes m on the main thread and w on a worker, which gives mwmwm. The second m shows the return
// to the main thread after a worker's task, the second w that a delay begun on a worker ends on
// one.
Task<std::string> Journey() {
    std::string trace;
    const auto note = [&] { trace += Threads::IsMain() ? 'm' : 'w'; };
    note();
    co_await RunOnWorker(note);
    note();
    co_await SwitchToWorker();
    co_await Delay(0.5);
    note();
    Threads::Send(note);
    co_return trace;
}

TEST_F(TaskThreadTest, ResumesOnTheKindOfThreadItLeftAndFollowsTheVirtualClock) {
    // The delay must pass even while game time stands still.
    Time::SetScale(0);
    const Task<std::string> journey = Journey();
    RunSeconds(0.45);
    EXPECT_FALSE(journey.IsDone());
    RunSeconds(0.15);
    ASSERT_TRUE(journey.IsDone());
    EXPECT_EQ(journey.Get(), "mwmwm");
}

TEST_F(TaskThreadTest, ABlockedMainThreadKeepsServingWorkers) {
    const Task<std::string> journey = Journey();
    EXPECT_FALSE(journey.Wait(0.2));
    EXPECT_EQ(journey.Get(), "mwmwm");
    // The delay of 0.5 s ended although no frame ran, so waiting itself has to move things on.
    EXPECT_EQ(Time::FrameCount(), 0);
}

TEST_F(TaskThreadTest, ErrorsAndCancellationReachTheWaiter) {
    const Task<> failing = RunOnWorker([] { Threads::Send([] { throw std::out_of_range("far"); }); });
    EXPECT_THROW(failing.Get(), std::out_of_range);

    std::stop_source stop;
    bool canceled = false;
    Delay(1000, stop.get_token()).Then([&](const Task<>& delay) { canceled = delay.IsCanceled(); });
    stop.request_stop();
    RunFrames(2);
    EXPECT_TRUE(canceled);
}

TEST_F(TaskThreadTest, ShutdownReleasesABlockedWorker) {
    // Nobody completes this source, so only the shutdown can end the wait.
    const Task<> stuck = RunOnWorker([] { TaskSource<>().GetTask().Get(); });
    RunFrames();
    Threads::Shutdown();
    EXPECT_TRUE(stuck.IsCanceled());
}

} // namespace
} // namespace Tovemark::Engine
