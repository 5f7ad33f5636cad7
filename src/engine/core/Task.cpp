/*
 * Completes a task once and tells whoever waits for it. Complete records the outcome under the
 * mutex, then wakes blocked threads and runs the stored continuations after letting the mutex go.
 * ResumeWhenDone stores such a continuation for a coroutine, and Delay completes its task from a
 * timer on the main thread.
 */
#include "engine/core/Task.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Tovemark::Engine {

bool TaskCompletion::IsCanceled() const {
    try {
        if (const std::exception_ptr error = Error()) {
            std::rethrow_exception(error);
        }
        return false;
    } catch (const TaskCanceled&) {
        return true;
    } catch (...) {
        return false;
    }
}

bool TaskCompletion::Complete(std::exception_ptr error, const std::function<void()>& store) {
    std::vector<Threads::Job> continuations;
    {
        const std::lock_guard lock(m_mutex);
        if (m_done) {
            return false;
        }
        if (store) {
            store();
        }
        m_error = std::move(error);
        // Set last, because Error checks this flag and then reads m_error without the mutex.
        m_done = true;
        continuations.swap(m_continuations);
    }
    Threads::Wake();
    for (const Threads::Job& continuation : continuations) {
        Guard(continuation);
    }
    return true;
}

bool TaskCompletion::AddContinuation(Threads::Job continuation) {
    const std::lock_guard lock(m_mutex);
    if (!m_done) {
        m_continuations.push_back(std::move(continuation));
    }
    // False sends the caller on by itself; as the result of an await_suspend it lets the coroutine
    // continue without suspending.
    return !m_done;
}

bool TaskCompletion::ResumeWhenDone(std::coroutine_handle<> coroutine) {
    // The kind of thread is noted now, at the wait, since the continuation runs on whichever
    // thread completes the task.
    return AddContinuation([coroutine, onMain = Threads::IsMain()] {
        if (!onMain) {
            Threads::RunOnWorker(coroutine);
        } else if (Threads::IsMain()) {
            coroutine.resume();
        } else {
            Threads::Post(coroutine);
        }
    });
}

Task<> Delay(double seconds, std::stop_token stop) {
    const TaskSource<> source;
    // The job asks the token again, so a stop requested before it runs still cancels a delay that
    // has fallen due.
    Threads::PostAt(
        Time::RealTime() + seconds, [source, stop] { stop.stop_requested() ? source.Cancel() : source.SetResult(); },
        [stop] { return stop.stop_requested(); });
    return source.GetTask();
}

} // namespace Tovemark::Engine
