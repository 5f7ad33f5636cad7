/*
 * Moves jobs between the main thread and a pool that grows on demand. Posts, sends and timers that
 * have fallen due run on the main thread through Drain, worker jobs run in WorkerLoop, and
 * RunUnlocked releases the shared mutex around each of them. A blocked main thread keeps pumping,
 * while a blocked pool worker lists its release condition so that WorkersAreSettled can tell
 * waiting from working. Shutdown sets a flag that ends both the worker loops and the waits.
 */
#include "engine/core/Threads.h"

#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace Tovemark::Engine {
namespace {

using namespace std::chrono_literals;
using Job = Threads::Job;
using Condition = std::function<bool()>;
using Lock = std::unique_lock<std::mutex>;

constexpr std::size_t MAX_WORKERS = 32;
/// How often a blocked thread looks at the clock.
constexpr auto POLL_INTERVAL = 2ms;
/// A worker stuck on something outside the engine, such as a silent server, holds up a frame no longer than this.
constexpr auto SETTLE_LIMIT = 5s;

struct Timer {
    double due;
    Job job;
    Condition early;
};

/// One lock for all of it: the traffic is a few jobs a second.
struct Shared {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Job> posts;
    std::deque<Job> sends;
    std::deque<Job> workerJobs;
    std::list<Timer> timers;
    std::vector<std::thread> workers;
    // Counts workers inside a job, including those that are blocked in BlockUntil.
    std::size_t busyWorkers = 0;
    // The release conditions of blocked pool workers. They refer to locals of the waiting call,
    // which erases its entry before it returns.
    std::list<Condition> blockedWorkers;
    bool stopped = false;

    // Settled means that nothing is queued for a worker or sent by one, and that each busy worker
    // is blocked with a condition that does not hold yet. The mutex must be held.
    bool WorkersAreSettled() const {
        const auto isWaiting = [](const Condition& released) { return !released(); };
        return workerJobs.empty() && sends.empty() && busyWorkers == blockedWorkers.size() &&
               std::ranges::all_of(blockedWorkers, isWaiting);
    }
};

// Never destroyed, so that coroutines still suspended at exit are left alone.
Shared& State() {
    static auto* shared = new Shared;
    return *shared;
}

// Keeps other threads that block out of blockedWorkers, whose size is compared with busyWorkers.
thread_local bool s_isPoolWorker = false;

void RunUnlocked(Lock& lock, Job job) {
    lock.unlock();
    Guard(job);
    // Destroys the captures while still unlocked: their destructors may call into Threads, and the
    // mutex is not recursive.
    job = nullptr;
    lock.lock();
}

/// Runs the jobs that are in the queue now, not those they add.
void Drain(Lock& lock, std::deque<Job>& queue) {
    // A job may block on the main thread and so drain this same queue from within, hence the
    // second test before the front is touched.
    for (std::size_t count = queue.size(); count > 0 && !queue.empty(); --count) {
        Job job = std::move(queue.front());
        queue.pop_front();
        RunUnlocked(lock, std::move(job));
    }
}

// Needs the mutex held. It stays held through the timer loop, which keeps the iterator valid, and
// is released only while the jobs run. Timers that are due become posts first, so they run in this
// same pass.
void PumpLocked(Lock& lock) {
    Shared& state = State();
    const double now = Time::RealTime();
    for (auto timer = state.timers.begin(); timer != state.timers.end();) {
        if (timer->due <= now || (timer->early && timer->early())) {
            state.posts.push_back(std::move(timer->job));
            timer = state.timers.erase(timer);
        } else {
            ++timer;
        }
    }
    Drain(lock, state.sends);
    Drain(lock, state.posts);
}

void WorkerLoop() {
    s_isPoolWorker = true;
    Shared& state = State();
    Lock lock(state.mutex);
    while (true) {
        // A stop takes precedence over queued jobs, which are then left unrun.
        state.changed.wait(lock, [&] { return state.stopped || !state.workerJobs.empty(); });
        if (state.stopped) {
            return;
        }
        Job job = std::move(state.workerJobs.front());
        state.workerJobs.pop_front();
        ++state.busyWorkers;
        RunUnlocked(lock, std::move(job));
        --state.busyWorkers;
        state.changed.notify_all();
    }
}

void BlockMain(Lock& lock, const Condition& released, double deadline) {
    Shared& state = State();
    while (!released()) {
        PumpLocked(lock);
        // Jobs that arrived during the pump are served before any sleep or any step of the virtual
        // clock.
        if (released() || !state.posts.empty() || !state.sends.empty()) {
            continue;
        }
        // PostAt keeps the list sorted, so the front timer is the earliest.
        const double next = state.timers.empty() ? deadline : std::min(deadline, state.timers.front().due);
        if (Time::IsVirtual() && state.WorkersAreSettled()) {
            // With no timer, no deadline and no blocked worker, moving the clock would release
            // nobody, so the thread waits in real time instead.
            const bool nothingToWaitFor = next == Threads::FOREVER && state.blockedWorkers.empty();
            if (!nothingToWaitFor) {
                // Steps to the next event, but by one frame at most: 5 s ahead moves 1/60 s, 0.004
                // s ahead moves 0.004 s. The lower bound makes the clock progress even when the
                // event is already due.
                Time::Advance(std::clamp(next - Time::RealTime(), 1e-6, Time::VIRTUAL_FRAME));
                continue;
            }
        }
        state.changed.wait_for(lock, POLL_INTERVAL);
    }
}

void BlockWorker(Lock& lock, const Condition& released) {
    Shared& state = State();
    std::list<Condition> outsidePool;
    std::list<Condition>& blocked = s_isPoolWorker ? state.blockedWorkers : outsidePool;
    const auto entry = blocked.insert(blocked.end(), released);
    // Lets the main thread check again whether the workers are settled, now that this one waits.
    state.changed.notify_all();
    while (!released()) {
        state.changed.wait_for(lock, POLL_INTERVAL);
    }
    blocked.erase(entry);
}

void Push(std::deque<Job>& queue, Job job) {
    const Lock lock(State().mutex);
    queue.push_back(std::move(job));
    State().changed.notify_all();
}

} // namespace

bool Threads::IsMain() {
    // On Linux the first thread's id equals the process id. The answer cannot change for a thread,
    // so each asks once.
    thread_local const bool isMain = gettid() == getpid();
    return isMain;
}

void Threads::Post(Job job) {
    Push(State().posts, std::move(job));
}

void Threads::Send(const Job& job) {
    if (IsMain()) {
        job();
        return;
    }
    // SetFrom catches what the job throws and stores it in the task; Get then rethrows it on the
    // calling thread.
    const TaskSource<> done;
    Push(State().sends, [done, &job] { done.SetFrom(job); });
    done.GetTask().Get();
}

void Threads::RunOnWorker(Job job) {
    Shared& state = State();
    const Lock lock(state.mutex);
    state.workerJobs.push_back(std::move(job));
    // Blocked workers count as busy, so queued jobs still get threads. With 2 busy and 1 queued, 3
    // are wanted: a pool of 2 gains a thread, a pool of 3 does not.
    const std::size_t wanted = std::min(MAX_WORKERS, state.busyWorkers + state.workerJobs.size());
    if (!state.stopped && state.workers.size() < wanted) {
        state.workers.emplace_back(WorkerLoop);
    }
    state.changed.notify_all();
}

void Threads::PostAt(double realTime, Job job, std::function<bool()> early) {
    Shared& state = State();
    const Lock lock(state.mutex);
    // Inserting before the first later timer keeps the list sorted by due time, and timers with
    // equal times in the order of posting.
    const auto later = std::ranges::find_if(state.timers, [&](const Timer& timer) { return timer.due > realTime; });
    state.timers.insert(later, {realTime, std::move(job), std::move(early)});
}

bool Threads::BlockUntil(const std::function<bool()>& condition, double timeoutSeconds) {
    Shared& state = State();
    const double deadline = Time::RealTime() + timeoutSeconds;
    // Evaluated with the mutex held, so a condition that called into Threads would deadlock.
    const Condition released = [&] { return condition() || state.stopped || Time::RealTime() >= deadline; };
    Lock lock(state.mutex);
    if (IsMain()) {
        BlockMain(lock, released, deadline);
    } else {
        BlockWorker(lock, released);
    }
    // Asked once more, because the wait also ends on a timeout or a shutdown.
    return condition();
}

void Threads::Wake() {
    // Taking the mutex prevents a lost wake-up: a waiter that has just found its condition false
    // is already waiting by the time the notification is sent.
    const Lock lock(State().mutex);
    State().changed.notify_all();
}

void Threads::Pump() {
    Lock lock(State().mutex);
    if (!State().stopped) {
        PumpLocked(lock);
    }
}

void Threads::Settle() {
    Shared& state = State();
    Lock lock(state.mutex);
    // Uses the steady clock because nothing here advances the virtual one, on which the limit
    // might never arrive.
    const auto limit = std::chrono::steady_clock::now() + SETTLE_LIMIT;
    while (!state.stopped && !state.WorkersAreSettled() && std::chrono::steady_clock::now() < limit) {
        if (state.sends.empty()) {
            state.changed.wait_for(lock, POLL_INTERVAL);
        }
        // Serves sends alone, since a worker is blocked on each; posts stay queued for the next
        // pump.
        Drain(lock, state.sends);
    }
}

void Threads::Shutdown() {
    Shared& state = State();
    Lock lock(state.mutex);
    state.stopped = true;
    std::vector<std::thread> workers = std::move(state.workers);
    state.changed.notify_all();
    // Workers need the mutex to see the flag and leave, so joining under it would deadlock. The
    // list is complete, because RunOnWorker starts no thread once stopped is set.
    lock.unlock();
    for (std::thread& worker : workers) {
        worker.join();
    }
}

} // namespace Tovemark::Engine
