#include "Bench.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/Frame.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace Tovemark::Bench {
namespace {

using namespace Engine;

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// A section of the tune through a sound card that plays in real time (the library's silent one), at 60 frames a second
/// of the wall clock, as a player hears it. Each iteration is the main thread's own time in one frame; "p99Ms" and
/// "maxMs" are of those frames.
void FrameWithMusic(benchmark::State& state) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    AudioDevice::OpenSoundCard();
    const EventInstance music = Audio::CreateInstance({"event:/Music/Main_MUSIC"});
    music.SetParameter("SECTION", static_cast<float>(state.range(0)));
    music.SetParameter("MAIN_MOOD", 1);
    music.Start();
    Frame::Run();
    Frame::Run();
    std::vector<double> frames;
    frames.reserve(state.max_iterations);
    {
        const AllocationCounter allocations(state);
        auto due = std::chrono::steady_clock::now();
        for (auto _ : state) {
            const double start = ThreadMilliseconds();
            Frame::Run();
            frames.push_back(ThreadMilliseconds() - start);
            state.SetIterationTime(frames.back() / 1e3);
            std::this_thread::sleep_until(due += std::chrono::microseconds(16'667));
        }
    }
    std::ranges::sort(frames);
    state.counters["p99Ms"] = frames[frames.size() * 99 / 100];
    state.counters["maxMs"] = frames.back();
    music.Stop(StopMode::Immediate);
    music.Release();
    Frame::Run();
    AudioDevice::Close();
}
// The book's two stems, and a world's one.
BENCHMARK(FrameWithMusic)->Arg(4)->Arg(5)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Tovemark::Bench
