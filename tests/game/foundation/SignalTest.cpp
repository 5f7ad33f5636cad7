/*
 * Checks how signals keep and call their observers, and how ActionQueue carries work from other
 * threads to the main one. Observers leave letters in a shared trace, so one string shows who ran
 * and in which order. The queue tests fill the queue from a thread, join it, and then run frames
 * with an ActionQueue component in the scene, which is what drains the work.
 */
#include "game/GameTest.h"
#include "game/foundation/ActionQueue.h"

#include <thread>

namespace Tovemark::Games {
namespace {

using namespace testing;

struct Listener : Object {
    explicit Listener(std::string& trace) : trace(trace) {}
    void A() { trace += 'a'; }
    void B() { trace += 'b'; }
    std::string& trace;
};

struct SignalTest : GameTest {
    // Hands over the trace and empties it, so every call reports just the letters of its own
    // Invoke.
    std::string Heard(const Signal<>& raised) {
        raised.Invoke();
        return std::exchange(trace, {});
    }

    std::string trace;
    Listener listener{trace};
    Signal<> signal;
};

TEST_F(SignalTest, RemovesTheLastEqualObserverAndLeavesCopiesAlone) {
    for (const auto method : {&Listener::A, &Listener::B, &Listener::A}) {
        signal += Bind(&listener, method);
    }
    const Signal<> copy = signal;
    // Removal takes the last equal entry: a, b, a becomes a, b. Taking the first would leave b, a.
    signal -= Bind(&listener, &Listener::A);
    // A fresh lambda equals no observer already there, even one that does the same work, so this
    // removes nothing.
    signal -= [this] { listener.B(); };
    EXPECT_EQ(Heard(signal), "ab");
    EXPECT_EQ(Heard(copy), "aba");

    int removals = 0;
    signal.ItemRemoved += [&](const Signal<>&, const Callback&) { ++removals; };
    signal.Clone().UnsubscribeAll();
    signal.UnsubscribeAll();
    // The two removals are those of a and b from the signal itself. Emptying the clone neither
    // reports to this listener nor touches the original, or the count would differ.
    EXPECT_EQ(removals, 2);
    EXPECT_FALSE(signal.HasObservers());
}

// NOLINTBEGIN(clang-analyzer-core.CallAndMessage): the receiver is freed on purpose, and the signal must skip it.
TEST_F(SignalTest, WalksASnapshotButSkipsAFreedReceiver) {
    auto doomed = std::make_unique<Listener>(trace);
    // Runs first and changes the list while it is being walked. The removed A is still heard in
    // this round because the walk uses a snapshot, the added B waits for the next, and the freed
    // receiver is passed over in both.
    signal += [&] {
        signal -= Bind(&listener, &Listener::A);
        signal += Bind(&listener, &Listener::B);
        doomed.reset();
    };
    signal += Bind(&listener, &Listener::A);
    signal += Bind(doomed.get(), &Listener::B);
    EXPECT_EQ(Heard(signal), "a");
    // The first observer adds yet another B during this round, but the snapshot holds just the one
    // from the round before, so a single b is heard.
    EXPECT_EQ(Heard(signal), "b");
}
// NOLINTEND(clang-analyzer-core.CallAndMessage)

TEST_F(SignalTest, AFailingObserverIsLoggedWithItsMessageAndTheRestRun) {
    m_expectedFaults = 1;
    signal += [] { throw std::runtime_error("snapped"); };
    signal += Bind(&listener, &Listener::A);
    EXPECT_EQ(Heard(signal), "a");

    // The first frame mixes separators and lies under the assets folder, so it should become a
    // link with a path starting at Assets. The second names no file and must come through
    // unchanged.
    const std::string frames = "  at Swing() in " + (BuildFolder() / "assets").string() + "\\Swing.cpp:12\n at Other";
    SignalHelper::LogError(std::make_exception_ptr(std::runtime_error("bent")), "Rig", frames);
    SignalHelper::LogError(nullptr, "Rig");
    EXPECT_THAT(m_log.Errors(), ElementsAre("[Event] snapped\n\n\nSignal Stacktrace:",
                                            "[Rig] bent\nSwing() (at <a href=\"Assets/Swing.cpp\" line=\"12\">"
                                            "Assets/Swing.cpp:12</a>)\n at Other\n\nSignal Stacktrace:",
                                            "[Rig] Unexpected Error - Exception is null"));
}

TEST_F(SignalTest, ConcurrentThreadsLoseNoSubscription) {
    std::atomic<int> calls = 0;
    const auto subscribe = [&] {
        for (int i = 0; i < 200; ++i) {
            signal.Subscribe([&] { ++calls; });
        }
    };
    { const std::array threads{std::jthread(subscribe), std::jthread(subscribe), std::jthread(subscribe)}; }
    // The threads were joined when the block above closed, so the 3 * 200 = 600 subscriptions are
    // finished before the signal is raised.
    signal.Invoke();
    EXPECT_EQ(calls, 600);
}

TEST_F(SignalTest, WorkFromAnotherThreadWaitsForItsPhaseSignalsFirst) {
    m_expectedFaults = 1;
    Signal<int> valued;
    valued += [&](const Sender& sender, int value) { trace += *sender.Text() + std::to_string(value); };
    signal += Bind(&listener, &Listener::A);
    std::jthread([&] {
        ActionQueue::EnqueueLateFrame([&] { trace += 'L'; });
        // This action throws when it is drained. The letters expected at the end show that the
        // work queued around it still runs.
        ActionQueue::Enqueue([] { throw std::runtime_error("lost"); }, FramePhase::None);
        valued.InvokeMainThread(std::string("v"), 7);
        signal.InvokeMainThread();
        ActionQueue::Enqueue<char>([&](char mark) { trace += mark; }, 'F', FramePhase::Frame);
        // An unknown phase is refused at once on the calling thread, not later when the queue is
        // drained.
        EXPECT_THAT([] { ActionQueue::Enqueue([] {}, FramePhase(7)); },
                    ThrowsMessage<std::logic_error>("Action ConcurrentQueue for 7 is not supported."));
    }).join();
    // Added after the signal was queued, and missing from the final trace: InvokeMainThread calls
    // the observers of the moment it was called.
    signal += Bind(&listener, &Listener::B);
    RunFrames();
    ActionQueue::EnqueueFixedStep([&] { trace += '!'; });
    EXPECT_EQ(trace, "!") << "nothing drains without a component, but the main thread's work runs at once";

    Spawn("components: [ActionQueue]");
    RunFrames();
    // The exclamation mark ran at once on the main thread. What the thread queued survived the
    // frames without a component and follows as F, then a, then v7, though v7 was queued before a,
    // with the late L last.
    EXPECT_EQ(trace, "!Fav7L");
}

TEST_F(SignalTest, AFloodFromAnotherThreadIsSpreadOverFrames) {
    Spawn("components: [ActionQueue]");
    int done = 0;
    std::jthread([&] {
        for (int i = 0; i < 1000; ++i) {
            // Comparing the running count with i proves first in, first out. The plain int is
            // enough because the actions run on the main thread, not on the one that queues them.
            ActionQueue::Enqueue([&done, i] { EXPECT_EQ(done++, i); }, FramePhase::None);
        }
    }).join();
    RunFrames();
    // One pass takes 900 actions and leaves 100 for the next. The warning speaks of actions not
    // invoked, but they are merely postponed, and the second pass stays below the limit and logs
    // nothing.
    EXPECT_EQ(done, 900);
    RunFrames();
    EXPECT_EQ(done, 1000);
    EXPECT_THAT(m_log.Warnings(), ElementsAre("Default Queue is full, 100 actions are not invoked."));
}

} // namespace
} // namespace Tovemark::Games
