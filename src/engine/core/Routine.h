#pragma once

#include "engine/core/Ref.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Tovemark::Engine {

/// The points of a frame at which routines resume.
enum class ResumePoint { Frame, FixedStep, EndOfFrame };

class RunningRoutine;

/// A frame-stepped coroutine on the main thread. Calling a Routine function runs nothing: start the result on a
/// component, or `co_await` it from another routine, which then also receives its exception.
///
/// A routine outlives the call that made it, so take parameters by value, and never make a capturing lambda one.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) noexcept { return frame.promise().caller; }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, {})) {}
    ~Routine() {
        if (m_frame) {
            m_frame.destroy();
        }
    }

    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller) {
        m_frame.promise().running = caller.promise().running;
        m_frame.promise().caller = caller;
        return m_frame;
    }
    void await_resume() const {
        if (m_frame.promise().error) {
            std::rethrow_exception(m_frame.promise().error);
        }
    }

private:
    friend class RunningRoutine;
    explicit Routine(Frame frame) : m_frame(frame) {}

    Frame m_frame;
};

/// What a suspended routine waits for. It is a plain value: the deadline is worked out by each routine that awaits it.
struct Wait {
    ResumePoint point = ResumePoint::Frame;
    double seconds = 0;
    bool realTime = false;
    /// Asked once a frame when set.
    bool (*isReady)(const void* subject) = nullptr;
    const void* subject = nullptr;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}
};

/// Goes straight on when the condition holds, and otherwise asks again each frame.
template <class Condition> struct WaitUntil {
    Condition condition;

    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Frame frame) const {
        const auto ask = [](const void* self) { return static_cast<const WaitUntil*>(self)->await_ready(); };
        Wait{.isReady = ask, .subject = this}.await_suspend(frame);
    }
    void await_resume() const {}
};

/// The things a routine can `co_await`, besides another Routine, a RoutineHandle, a Task and a LoadHandle.
struct Yield {
    /// Resumes also while the time scale is 0.
    static constexpr Wait NextFrame{};
    static constexpr Wait WaitFixedStep{.point = ResumePoint::FixedStep};
    static constexpr Wait WaitEndOfFrame{.point = ResumePoint::EndOfFrame};

    static constexpr Wait WaitSeconds(float delay) { return {.seconds = delay}; }
    static constexpr Wait WaitSecondsRealtime(float delay) { return {.seconds = delay, .realTime = true}; }
    template <class Condition> static WaitUntil<Condition> Until(Condition condition) { return {std::move(condition)}; }
};

/// A started routine, owned by its scheduler.
class RunningRoutine : public Object {
public:
    RunningRoutine(Routine routine, const Object* owner, std::string name);

private:
    friend struct Wait;
    friend class RoutineHandle;
    friend class RoutineScheduler;

    void Suspend(Routine::Frame innermost, const Wait& wait);
    bool IsDue(ResumePoint point) const;
    void Resume();

    Routine m_routine;
    Routine::Frame m_innermost;
    Ref<const Object> m_owner;
    std::string m_name;
    Wait m_wait;
    double m_deadline = 0;
    std::int64_t m_suspendedInFrame = 0;
    bool m_ended = false;
    bool m_executing = false;
};

/// Names a started routine. An empty or stale handle is harmless; awaiting one waits until the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RunningRoutine* routine) : m_routine(routine) {}

    bool IsRunning() const { return m_routine && !m_routine->m_ended; }
    bool HasName(std::string_view name) const { return m_routine && m_routine->m_name == name; }

    /// A routine that stops itself runs on to its next wait.
    void Stop() const {
        if (m_routine) {
            m_routine->m_ended = true;
        }
    }

    auto operator co_await() const {
        return Yield::Until([handle = *this] { return !handle.IsRunning(); });
    }

private:
    friend class RoutineScheduler;

    Ref<RunningRoutine> m_routine;
};

/// Resumes routines in the order they were started. An exception ends only the routine that threw it.
class RoutineScheduler {
public:
    /// The scheduler that the frame drives and components use.
    static RoutineScheduler& Main();

    /// Runs the routine to its first wait. It ends at the latest with its owner.
    RoutineHandle Start(Routine routine, const Object* owner = nullptr, std::string name = {});
    /// Start in two steps, for a caller that needs the handle before anything runs.
    RoutineHandle Add(Routine routine, const Object* owner, std::string name);
    void Begin(const RoutineHandle& routine) { routine.m_routine->Resume(); }

    void Resume(ResumePoint point);
    /// Frees the routines that have ended, and with them their local variables.
    void Sweep();

private:
    std::vector<std::unique_ptr<RunningRoutine>> m_routines;
};

} // namespace Tovemark::Engine
