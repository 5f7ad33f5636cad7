#include "engine/audio/Streamer.h"

#include "engine/audio/VoiceQueue.h"

#include <condition_variable>
#include <thread>

namespace Tovemark::Engine {
namespace {

/// A queue holds a second, in four buffers, so a pass this often finds at most one of them played.
constexpr auto PASS_INTERVAL = std::chrono::milliseconds(20);

std::mutex s_mutex;
std::condition_variable_any s_wake;
bool s_woken = false;
std::vector<std::shared_ptr<VoiceQueue>> s_queues;
/// Only the pumping thread touches it: it keeps the closed queues alive until the pass is over, so that they are
/// freed outside the lock.
std::vector<std::shared_ptr<VoiceQueue>> s_pass;
std::jthread s_thread;

void Serve(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        Streamer::Pump();
        std::unique_lock lock(s_mutex);
        s_wake.wait_for(lock, stop, PASS_INTERVAL, [] { return std::exchange(s_woken, false); });
    }
}

} // namespace

void Streamer::Add(std::shared_ptr<VoiceQueue> queue) {
    {
        const std::lock_guard lock(s_mutex);
        s_queues.push_back(std::move(queue));
        s_woken = true;
    }
    s_wake.notify_one();
}

void Streamer::Pump() {
    {
        const std::lock_guard lock(s_mutex);
        s_pass.assign(s_queues.begin(), s_queues.end());
        std::erase_if(s_queues, [](const std::shared_ptr<VoiceQueue>& queue) { return queue->IsClosed(); });
    }
    for (const std::shared_ptr<VoiceQueue>& queue : s_pass) {
        queue->Refill();
    }
    s_pass.clear();
}

void Streamer::StartThread() {
    s_thread = std::jthread(Serve);
}

void Streamer::StopThread() {
    s_thread = {};
}

} // namespace Tovemark::Engine
