/*
 * Runs work at a chosen point of the frame. Called on the main thread, it runs the work at once;
 * from other threads the work waits in the queue of its phase until the matching frame callback,
 * or UpdateRoutine for FramePhase::None, drains it. Each phase drains its signals before its
 * actions, so order is kept within one queue but not between the two.
 */
#include "game/foundation/ActionQueue.h"

#include <deque>

namespace Tovemark::Games::EventHandling {
namespace {

/// Its lock is held only to add or take one item, never while an item runs.
class WorkQueue {
public:
    explicit WorkQueue(const char* overflowWarning) : m_overflowWarning(overflowWarning) {}

    void Push(Callback work) {
        const std::lock_guard lock(m_mutex);
        m_items.push_back(std::move(work));
        m_count = m_items.size();
    }

    void Drain() {
        // The count is read without the lock. Work pushed meanwhile is taken in the same drain
        // while the budget lasts, and the rest stays queued for the next one: with a limit of 100
        // and 130 items waiting, 100 run and the warning reports 30.
        for (int budget = ActionQueue::MAX_DEQUEUE_PER_FRAME; budget > 0 && m_count > 0; --budget) {
            Guard(Take());
            if (budget == 1 && m_count > 0) {
                Log::Warning(m_overflowWarning, m_count.load());
            }
        }
    }

    void Clear() {
        const std::lock_guard lock(m_mutex);
        m_items.clear();
        m_count = 0;
    }

private:
    // The queue can be emptied by Clear between the check of the count and this lock; the result
    // is then an empty Callback. The item is moved out so that it runs unlocked and may push
    // further work.
    Callback Take() {
        const std::lock_guard lock(m_mutex);
        Callback work;
        if (!m_items.empty()) {
            work = std::move(m_items.front());
            m_items.pop_front();
        }
        m_count = m_items.size();
        return work;
    }

    const char* m_overflowWarning;
    std::mutex m_mutex;
    std::deque<Callback> m_items;
    std::atomic<std::size_t> m_count = 0;
};

struct PhaseQueues {
    WorkQueue signals;
    WorkQueue actions;
};

/// In the order of FramePhase.
std::array<PhaseQueues, 4>& AllQueues() {
    // Shared by the whole program and built on first use. The elements are constructed in place,
    // as the mutex makes a WorkQueue impossible to copy or move.
    static std::array<PhaseQueues, 4> queues{{
        {WorkQueue("Default Signal Queue is full, {0} signals are not invoked."),
         WorkQueue("Default Queue is full, {0} actions are not invoked.")},
        {WorkQueue("Update Signal Queue is full, {0} signals are not invoked."),
         WorkQueue("Update Queue is full, {0} actions are not invoked.")},
        {WorkQueue("Late Update Signal Queue is full, {0} signals are not invoked."),
         WorkQueue("Late Update Queue is full, {0} actions are not invoked.")},
        {WorkQueue("Fixed Update Signal Queue is full, {0} signals are not invoked."),
         WorkQueue("Fixed Update Queue is full, {0} actions are not invoked.")},
    }};
    return queues;
}

PhaseQueues& QueuesOf(FramePhase phase, std::string_view kind = {}) {
    const auto index = static_cast<std::size_t>(phase);
    if (index >= AllQueues().size()) {
        throw std::logic_error(Format("{1} ConcurrentQueue for {0} is not supported.", phase, kind));
    }
    return AllQueues()[index];
}

void Drain(FramePhase phase) {
    QueuesOf(phase).signals.Drain();
    QueuesOf(phase).actions.Drain();
}

} // namespace

// The phase is looked at only away from the main thread, so an unsupported one throws only there.
void ActionQueue::EnqueueAction(Callback action, FramePhase phase, std::string_view kind) {
    if (ThreadHelper::IsMainThread()) {
        action();
    } else {
        QueuesOf(phase, kind).actions.Push(std::move(action));
    }
}

void ActionQueue::Enqueue(const Signal<>& signal, FramePhase phase) {
    if (ThreadHelper::IsMainThread()) {
        signal.InvokeInternal();
    } else {
        // Captures a copy, because the caller's signal may be gone by the time the queue is
        // drained.
        QueuesOf(phase, "Signal").signals.Push([signal] { signal.Invoke(); });
    }
}

void ActionQueue::Clear() {
    for (PhaseQueues& queues : AllQueues()) {
        queues.signals.Clear();
        queues.actions.Clear();
    }
}

void ActionQueue::AfterCreate() {
    StartRoutine(UpdateRoutine());
}

void ActionQueue::OnFrame() {
    Drain(FramePhase::Frame);
}

void ActionQueue::OnLateFrame() {
    Drain(FramePhase::LateFrame);
}

void ActionQueue::OnFixedStep() {
    Drain(FramePhase::FixedStep);
}

// Yields before it drains, so nothing is taken during the call that starts it.
Routine ActionQueue::UpdateRoutine() {
    while (true) {
        co_await Yield::NextFrame;
        Drain(FramePhase::None);
    }
}

} // namespace Tovemark::Games::EventHandling
