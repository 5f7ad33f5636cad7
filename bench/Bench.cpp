/*
 * Replaces the program's operator new with one that counts its calls, reports the count per
 * iteration, and starts the one headless engine in which the registered benchmarks run.
 */
#include "Bench.h"

#include "engine/core/Time.h"
#include "engine/runtime/Runtime.h"
#include "game/RegisterGameTypes.h"

#include <cstdlib>

namespace {

// Each thread has its own count, so what other threads allocate stays out of a benchmark's figure.
thread_local std::size_t s_allocations = 0;

} // namespace

// The standard library's array form calls this one by default, so arrays are counted too.
void* operator new(std::size_t size) {
    ++s_allocations;
    void* memory = std::malloc(size);
    return memory ? memory : throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

namespace Tovemark::Bench {

AllocationCounter::AllocationCounter(benchmark::State& state) : m_state(state), m_before(s_allocations) {}

AllocationCounter::~AllocationCounter() {
    const auto count = static_cast<double>(s_allocations - m_before);
    // Divided by the iterations: 1200 calls over 600 iterations show as 2.
    m_state.counters["allocations"] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
}

} // namespace Tovemark::Bench

int main(int argc, char** argv) {
    using namespace Tovemark::Games;
    Time::UseVirtualClock();
    Runtime::Start({.persistentDataPath = std::filesystem::temp_directory_path(),
                    .dataPath = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets",
                    .headless = true,
                    .scripted = true});
    RegisterGameTypes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    Runtime::Stop();
}
