#pragma once

#include <benchmark/benchmark.h>

// Speed is shown as ratios between benchmarks of one run; docs/performance.md says which belong together.
// They share one headless engine on the virtual clock, so each clears away what it put into the scene.
namespace Tovemark::Bench {

/// Reports, as the counter "allocations", how often each iteration called operator new while this lived.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state);
    AllocationCounter(const AllocationCounter&) = delete;
    ~AllocationCounter();

private:
    benchmark::State& m_state;
    std::size_t m_before;
};

} // namespace Tovemark::Bench
