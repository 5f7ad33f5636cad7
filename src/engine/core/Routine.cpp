/*
 * Steps coroutines from one wait to the next. Awaiting a Wait records the innermost suspended
 * frame and its deadline in the RunningRoutine, found through the promise; the scheduler's Resume
 * later asks IsDue and continues that frame directly. Ending a routine only marks it, so Sweep
 * must also run to destroy its frame and locals.
 */
#include "engine/core/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Tovemark::Engine {
namespace {

/// Keeps a wait of a whole number of frames from taking one more through rounding.
constexpr double DEADLINE_SLACK = 1e-6;

double ClockOf(const Wait& wait) {
    return wait.realTime ? Time::UnscaledNow() : Time::Now();
}

} // namespace

void Wait::await_suspend(Routine::Frame frame) const {
    frame.promise().running->Suspend(frame, *this);
}

RunningRoutine::RunningRoutine(Routine routine, const Object* owner, std::string name)
    : m_routine(std::move(routine)), m_innermost(m_routine.m_frame), m_owner(owner), m_name(std::move(name)) {
    m_innermost.promise().running = this;
}

void RunningRoutine::Suspend(Routine::Frame innermost, const Wait& wait) {
    m_innermost = innermost;
    m_wait = wait;
    m_deadline = ClockOf(wait) + wait.seconds - DEADLINE_SLACK;
    m_suspendedInFrame = Time::FrameCount();
}

bool RunningRoutine::IsDue(ResumePoint point) const {
    if (m_ended || m_executing || m_wait.point != point || m_owner.IsExpired()) {
        return false;
    }
    // A Frame wait needs a later frame than the one it began in, so even a wait of zero seconds
    // can't resume twice in one frame. The ready check is asked only once the deadline has passed.
    return point != ResumePoint::Frame || (Time::FrameCount() > m_suspendedInFrame && ClockOf(m_wait) >= m_deadline &&
                                           (!m_wait.isReady || m_wait.isReady(m_wait.subject)));
}

void RunningRoutine::Resume() {
    m_executing = true;
    m_innermost.resume();
    m_executing = false;
    // The outermost frame decides the end: an error in a nested routine is first rethrown in its
    // awaiter, and is logged only if it escapes m_routine.
    if (m_routine.m_frame.done()) {
        m_ended = true;
        if (const std::exception_ptr& error = m_routine.m_frame.promise().error) {
            Log::Fault(error, m_owner);
        }
    }
}

RoutineScheduler& RoutineScheduler::Main() {
    static auto* scheduler = new RoutineScheduler;
    return *scheduler;
}

RoutineHandle RoutineScheduler::Start(Routine routine, const Object* owner, std::string name) {
    const RoutineHandle handle = Add(std::move(routine), owner, std::move(name));
    Begin(handle);
    return handle;
}

RoutineHandle RoutineScheduler::Add(Routine routine, const Object* owner, std::string name) {
    m_routines.push_back(std::make_unique<RunningRoutine>(std::move(routine), owner, std::move(name)));
    return RoutineHandle(m_routines.back().get());
}

void RoutineScheduler::Resume(ResumePoint point) {
    // The count is fixed beforehand, so routines added during this pass wait for a later one.
    // `routine` stays valid if the vector grows, because the vector holds only pointers.
    for (std::size_t i = 0, count = m_routines.size(); i < count; ++i) { // NOLINT(modernize-loop-convert): routines start routines
        RunningRoutine& routine = *m_routines[i];
        const auto step = [&] {
            if (routine.IsDue(point)) {
                routine.Resume();
            }
        };
        if (!Guard(step, routine.m_owner)) {
            routine.m_ended = true;
        }
    }
}

void RoutineScheduler::Sweep() {
    // By index: the destructor of a routine's local may start another routine.
    for (std::size_t i = 0; i < m_routines.size(); ++i) { // NOLINT(modernize-loop-convert)
        const RunningRoutine& routine = *m_routines[i];
        // A routine that stopped itself may still be executing, and its frame must not be
        // destroyed until it suspends.
        if ((routine.m_ended || routine.m_owner.IsExpired()) && !routine.m_executing) {
            m_routines[i].reset();
        }
    }
    std::erase(m_routines, nullptr);
}

} // namespace Tovemark::Engine
