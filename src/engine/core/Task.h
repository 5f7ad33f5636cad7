#pragma once

#include "engine/core/Routine.h"
#include "engine/core/Threads.h"

#include <atomic>
#include <coroutine>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <variant>
#include <vector>

namespace Tovemark::Engine {

class TaskCanceled : public std::runtime_error {
public:
    TaskCanceled() : runtime_error("A task was canceled.") {}
};

/// The part of a task's shared state that does not depend on its type.
class TaskCompletion {
public:
    bool IsDone() const { return m_done; }
    std::exception_ptr Error() const { return m_done ? m_error : nullptr; }
    bool IsCanceled() const;

    /// Only the first completion counts; `store` then runs before anyone can see that the task is done.
    bool Complete(std::exception_ptr error, const std::function<void()>& store = {});
    /// Has `continuation` called by whoever completes the task. False, and not kept, when that has already happened.
    bool AddContinuation(Threads::Job continuation);
    /// Resumes the coroutine after completion, on the kind of thread (main or worker) that calls this.
    bool ResumeWhenDone(std::coroutine_handle<> coroutine);

private:
    std::mutex m_mutex;
    std::atomic<bool> m_done = false;
    std::exception_ptr m_error;
    std::vector<Threads::Job> m_continuations;
};

template <class T> struct TaskState : TaskCompletion {
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    std::optional<Value> value;
};

template <class T> class Task;

/// The producing end of a task. Copies share it; a second completion is ignored and returns false.
template <class T = void> class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(m_state); }

    bool SetResult(typename TaskState<T>::Value value = {}) const {
        return std::shared_ptr(m_state)->Complete(nullptr, [&] { m_state->value.emplace(std::move(value)); });
    }
    bool SetError(std::exception_ptr error) const { return std::shared_ptr(m_state)->Complete(std::move(error)); }
    bool Cancel() const { return SetError(std::make_exception_ptr(TaskCanceled())); }

    /// Completes with whatever `function` returns or throws.
    template <class F> void SetFrom(F&& function) const {
        std::exception_ptr error;
        try {
            if constexpr (std::is_void_v<T>) {
                function();
                SetResult();
            } else {
                SetResult(function());
            }
            return;
        } catch (...) {
            error = std::current_exception();
        }
        SetError(std::move(error));
    }

private:
    std::shared_ptr<TaskState<T>> m_state = std::make_shared<TaskState<T>>();
};

template <class T> struct TaskPromiseResult {
    void return_value(T value) { result.emplace(std::move(value)); }
    std::optional<T> result;
};

template <> struct TaskPromiseResult<void> {
    void return_void() { result.emplace(); }
    std::optional<std::monostate> result;
};

/// A value or an exception that arrives later, shared by all copies. As a coroutine it starts at once, runs to its end
/// whether or not anyone keeps it, and after each `co_await` is back on the main thread if it was there before.
/// Unlike a Routine it has no owner: after a wait, reach objects through a Ref. A Routine may await a Task too.
template <class T = void> class Task {
public:
    struct promise_type : TaskPromiseResult<T> {
        Task get_return_object() { return source.GetTask(); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        void unhandled_exception() { error = std::current_exception(); }
        // Completes here, after the body's locals are gone, so that no continuation runs under a lock they held.
        std::suspend_never final_suspend() noexcept {
            error ? source.SetError(std::move(error)) : source.SetResult(std::move(*this->result));
            return {};
        }

        TaskSource<T> source;
        std::exception_ptr error;
    };

    /// No task: it is not valid, and counts as done.
    Task() = default;

    static Task FromResult(typename TaskState<T>::Value value = {}) {
        const TaskSource<T> source;
        source.SetResult(std::move(value));
        return source.GetTask();
    }

    static Task FromError(std::exception_ptr error) {
        const TaskSource<T> source;
        source.SetError(std::move(error));
        return source.GetTask();
    }

    bool IsValid() const { return m_state != nullptr; }
    bool IsDone() const { return !m_state || m_state->IsDone(); }
    bool Succeeded() const { return m_state && m_state->IsDone() && !m_state->Error(); }
    bool IsCanceled() const { return m_state && m_state->IsCanceled(); }
    /// Set once the task has failed or been canceled.
    std::exception_ptr Error() const { return m_state ? m_state->Error() : nullptr; }

    /// Blocks as Threads::BlockUntil does; returns whether the task is done.
    bool Wait(double timeoutSeconds = Threads::FOREVER) const {
        return IsDone() || Threads::BlockUntil([this] { return IsDone(); }, timeoutSeconds);
    }

    /// Blocks if need be, then gives the result or throws the error.
    T Get() const {
        if (!m_state || !Wait()) {
            throw TaskCanceled();
        }
        if (const std::exception_ptr error = Error()) {
            std::rethrow_exception(error);
        }
        return static_cast<T>(*m_state->value);
    }

    /// Calls `continuation(task)` on the main thread once this is done, and never inside this call.
    void Then(std::function<void(const Task&)> continuation) const {
        const auto post = [task = *this, continuation] { Threads::Post([task, continuation] { continuation(task); }); };
        if (!m_state || !m_state->AddContinuation(post)) {
            post();
        }
    }

    struct Awaiter;
    Awaiter operator co_await() const { return {*this}; }

private:
    friend class TaskSource<T>;
    explicit Task(std::shared_ptr<TaskState<T>> state) : m_state(std::move(state)) {}

    std::shared_ptr<TaskState<T>> m_state;
};

template <class T> struct Task<T>::Awaiter {
    Task task;

    bool await_ready() const { return task.IsDone(); }
    bool await_suspend(std::coroutine_handle<> coroutine) const {
        return std::shared_ptr(task.m_state)->ResumeWhenDone(coroutine);
    }
    /// A routine polls instead, because it may be stopped while it waits.
    void await_suspend(Routine::Frame frame) const {
        const auto isDone = [](const void* subject) { return static_cast<const Task*>(subject)->IsDone(); };
        Engine::Wait{.isReady = isDone, .subject = &task}.await_suspend(frame);
    }
    T await_resume() const { return task.Get(); }
};

/// Completes after that much real time, or with TaskCanceled when `stop` is requested first.
Task<> Delay(double seconds, std::stop_token stop = {});

/// Runs a plain function on a worker.
template <class F> auto RunOnWorker(F function) {
    const TaskSource<std::invoke_result_t<F&>> source;
    Threads::RunOnWorker([source, function]() mutable { source.SetFrom(function); });
    return source.GetTask();
}

/// `co_await SwitchToWorker()` moves the rest of a Task onto the pool.
struct SwitchToWorker : std::suspend_always {
    void await_suspend(std::coroutine_handle<> coroutine) const { Threads::RunOnWorker(coroutine); }
    void await_suspend(Routine::Frame) const = delete;
};

/// `co_await SwitchToMain()` moves the rest of a Task onto the main thread.
struct SwitchToMain : std::suspend_always {
    bool await_ready() const { return Threads::IsMain(); }
    void await_suspend(std::coroutine_handle<> coroutine) const { Threads::Post(coroutine); }
};

} // namespace Tovemark::Engine
