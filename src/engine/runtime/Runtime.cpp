#include "engine/runtime/Runtime.h"

#include "engine/animation/InstallAnimation.h"
#include "engine/assets/AssetCache.h"
#include "engine/audio/Audio.h"
#include "engine/core/FrameStats.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/os/DeviceEvents.h"
#include "engine/os/Http.h"
#include "engine/os/Preferences.h"
#include "engine/os/Window.h"
#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/InstallUi.h"
#include "engine/video/VideoPlayer.h"

#include <chrono>
#include <malloc.h>
#include <thread>

namespace Tovemark::Engine {
namespace {

/// The display paces the frames; this is for when it does not, as in a minimised window.
constexpr std::chrono::microseconds SHORTEST_FRAME(1'000'000 / 240);
constexpr int LARGE_BLOCK = 256 << 10;
constexpr int KEPT_HEAP = 4 << 20;

void RunMeasuredFrame(RunStats& stats) {
    const double before = ThreadCpuSeconds();
    Frame::Run();
    const FrameStats& frame = FrameStats::Current();
    const auto cpuMs = static_cast<float>((ThreadCpuSeconds() - before - frame.driverSeconds) * 1000);
    stats.frameCpuMs.push_back(cpuMs);
    if (!frame.loadsScene && !stats.previousFrameLoadedScene) {
        stats.frameCpuMsOutsideLoads.push_back(cpuMs);
    }
    stats.previousFrameLoadedScene = frame.loadsScene;
    stats.drawCallsMax = std::max(stats.drawCallsMax, frame.drawCalls);
}

} // namespace

void Runtime::Start(ApplicationInfo info) {
    // Pictures pass through large buffers while they load. Left to itself the allocator raises this threshold once such
    // a buffer is freed, and then keeps the next ones in a heap that it never gives back. Fixing it also fixes how much
    // free heap is kept, which must stay above what a frame allocates and frees, or each frame asks the system again.
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
    mallopt(M_TRIM_THRESHOLD, KEPT_HEAP);
    Application::Initialize(std::move(info));
    Frame::On(Phase::Input) += &DeviceEvents::Poll;
    InstallScene();
    InstallInput();
    InstallPhysics();
    InstallAudio();
    InstallAnimation();
    InstallRendering();
    InstallUi();
    InstallVideo();
    Application::OnPauseChanged += [](bool) { Preferences::Flush(); };
    Catalog::Mount(Application::Info().dataPath);
}

void Runtime::Run(const std::function<void()>& beforeFrame, RunStats* stats) {
    for (beforeFrame(); !Application::QuitRequested(); beforeFrame()) {
        const auto start = std::chrono::steady_clock::now();
        FrameStats::Current() = {};
        stats ? RunMeasuredFrame(*stats) : Frame::Run();
        if (!Time::IsVirtual()) {
            std::this_thread::sleep_until(start + SHORTEST_FRAME);
        }
    }
}

void Runtime::Stop() {
    Application::OnQuitting.Raise();
    Scenes::Clear();
    StopAudio();
    Threads::Shutdown();
    Http::Shutdown();
    Preferences::Flush();
    AssetCache::Clear();
    StopRendering();
    Window::Close();
}

} // namespace Tovemark::Engine
