/*
 * Measures what a frame costs for many components, beside the same number of plain virtual calls,
 * and what resuming routines and raising a signal cost. The benchmarks that need a scene fill it
 * and hand over to one function, which warms it up, times it and clears it.
 */
#include "Bench.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scenes.h"
#include "game/foundation/Signal.h"

namespace Tovemark::Bench {
namespace {

using namespace Games;

constexpr int COMPONENTS = 10'000;

struct Ticker {
    virtual ~Ticker() = default;
    virtual void Tick() = 0;
};

struct PlainCounter : Ticker {
    void Tick() override { ++count; }
    int count = 0;
};

struct Counter : Component {
    void OnFrame() override { ++count; }
    void Hear(const Sender&, int amount) { count += amount; }
    Routine CountFrames() {
        // The count goes up after the wait, so it tells how often the routine was resumed, not how
        // often it was started.
        for (;; ++count) {
            co_await Yield::NextFrame;
        }
    }
    int count = 0;
};

struct Idle : Component {};

// The first two frames are not timed, which keeps out what is done once for new objects. The
// allocation counter's scope ends before the scene is cleared.
void MeasureFrames(benchmark::State& state) {
    Frame::Run();
    Frame::Run();
    {
        const AllocationCounter allocations(state);
        for (auto _ : state) {
            Frame::Run();
        }
    }
    Scenes::Clear();
}

void BareVirtualCalls(benchmark::State& state) {
    std::vector<std::unique_ptr<Ticker>> tickers(COMPONENTS);
    std::ranges::generate(tickers, std::make_unique<PlainCounter>);
    for (auto _ : state) {
        // Keeps the compiler from relying on what it knows of the tickers, so the calls stay
        // virtual.
        benchmark::DoNotOptimize(tickers);
        for (const std::unique_ptr<Ticker>& ticker : tickers) {
            ticker->Tick();
        }
    }
}
BENCHMARK(BareVirtualCalls);

template <class T> void FrameOf(benchmark::State& state) {
    for (int i = 0; i < state.range(); ++i) {
        SceneObject::Create()->AddComponent<T>();
    }
    MeasureFrames(state);
}
BENCHMARK(FrameOf<Counter>)->Arg(COMPONENTS);
// The run with no components gives the cost of an empty frame, to be taken off the others.
BENCHMARK(FrameOf<Idle>)->Arg(0)->Arg(COMPONENTS);

void ResumeRoutines(benchmark::State& state) {
    const Ref<Counter> counter = SceneObject::Create()->AddComponent<Counter>();
    for (int i = 0; i < 100; ++i) {
        counter->StartRoutine(counter->CountFrames());
    }
    MeasureFrames(state);
}
BENCHMARK(ResumeRoutines);

void RaiseSignal(benchmark::State& state) {
    // Each Invoke reaches four listeners.
    std::array<Counter, 4> counters;
    Signal<int> signal;
    for (Counter& counter : counters) {
        signal += Bind(&counter, &Counter::Hear);
    }
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        signal.Invoke(counters.data(), 1);
    }
}
BENCHMARK(RaiseSignal);

} // namespace
} // namespace Tovemark::Bench
