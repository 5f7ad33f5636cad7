/*
 * Drives a component's life from its flags. SetEnabled, Finish and the owning SceneObject all go
 * through Refresh, which compares the state the flags call for with the one reached and runs the
 * hooks in between. Activation queues the component with FrameHooks and deactivation takes it off
 * the lists. Routines and delayed calls are remembered apart, because a change in the object's
 * activity stops only the routines.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/FrameHooks.h"
#include "engine/scene/SceneObject.h"

namespace Tovemark::Engine {
namespace {

// Handles that have ended are dropped at each addition, so the list does not grow with every
// routine ever started.
void Remember(std::vector<RoutineHandle>& handles, RoutineHandle handle) {
    std::erase_if(handles, [](const RoutineHandle& earlier) { return !earlier.IsRunning(); });
    handles.push_back(handle);
}

void StopNamed(const std::vector<RoutineHandle>& handles, std::string_view name) {
    for (const RoutineHandle& handle : handles) {
        if (name.empty() || handle.HasName(name)) {
            handle.Stop();
        }
    }
}

// With a period the loop runs until the routine is stopped from outside: a delay of 2 and a period
// of 0.5 wait 2 s, call, wait 0.5 s and call again. Without one the call comes once.
Routine DelayedCall(const Object* owner, float delay, std::optional<float> period, Callback call) {
    co_await Yield::WaitSeconds(delay);
    while (period) {
        Guard(call, owner);
        co_await Yield::WaitSeconds(*period);
    }
    call();
}

} // namespace

// The hook lists hold plain pointers, which would dangle if a component died while listed.
Component::~Component() {
    FrameHooks::Remove(*this);
}

Transform* Component::transform() const {
    return m_object ? m_object->transform() : nullptr;
}

std::string Component::LogName() const {
    return m_object ? Object::LogName() + " on " + m_object->LogName() : Object::LogName();
}

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    if (m_created) {
        Refresh();
    }
}

bool Component::IsActiveAndEnabled() const {
    return m_enabled && !m_finished && m_object && m_object->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine, std::string name) {
    if (m_finished || !m_object->ActiveInHierarchy()) {
        Log::Warning(this, "A routine cannot start on an inactive object.");
        return {};
    }
    // Remembered before its first step, in which it may already be stopped.
    RoutineScheduler& scheduler = RoutineScheduler::Main();
    const RoutineHandle handle = scheduler.Add(std::move(routine), this, std::move(name));
    Remember(m_routines, handle);
    scheduler.Begin(handle);
    return handle;
}

void Component::StopRoutine(std::string_view name) {
    StopNamed(m_routines, name);
}

void Component::StopAllRoutines() {
    StopNamed(m_routines, {});
}

void Component::CallLater(float delay, Callback call, std::string name) {
    Remember(m_delayedCalls, RoutineScheduler::Main().Start(DelayedCall(this, delay, std::nullopt, std::move(call)),
                                                            this, std::move(name)));
}

void Component::CallRepeating(float delay, float period, Callback call, std::string name) {
    Remember(m_delayedCalls,
             RoutineScheduler::Main().Start(DelayedCall(this, delay, period, std::move(call)), this, std::move(name)));
}

void Component::CancelCalls(std::string_view name) {
    StopNamed(m_delayedCalls, name);
}

bool Component::IsCallPending(std::string_view name) const {
    return std::ranges::any_of(m_delayedCalls, [&](const RoutineHandle& call) {
        return call.IsRunning() && (name.empty() || call.HasName(name));
    });
}

bool Component::CallMethod(std::string_view name, const std::string& argument) {
    const TypeInfo* type = Types::Of(*this);
    const MethodInfo* method = type ? type->FindMethod(name) : nullptr;
    const auto call = [&] {
        if (std::optional<Routine> routine = method->call(WholeObject(*this), argument)) {
            // Started under the method's name, so that StopRoutine can find it by that name.
            StartRoutine(std::move(*routine), method->name);
        }
    };
    if (method) {
        Guard(call, this);
    }
    return method != nullptr;
}

void Component::OnFixedStep() {
    FrameHooks::Remove(*this, FixedStep);
}

void Component::OnFrame() {
    FrameHooks::Remove(*this, Frame);
}

void Component::OnLateFrame() {
    FrameHooks::Remove(*this, LateFrame);
}

void Component::Prepare() {
    // Activity is tested first, so an inactive object does not use up the single OnPrepare.
    if (m_object->ActiveInHierarchy() && !std::exchange(m_prepared, true)) {
        Guard([this] { OnPrepare(); }, this);
    }
}

void Component::Refresh() {
    if (m_object->ActiveInHierarchy() && !m_created && !m_finished) {
        Prepare();
        // Set before the hook: OnCreate may switch the object off and on, and the nested Refresh
        // would otherwise create it twice.
        m_created = true;
        Guard([this] { OnCreate(); }, this);
    }
    if (m_running == IsActiveAndEnabled()) {
        return;
    }
    // Flipped before the hooks, so that nested calls see the new state: SetEnabled(false) inside
    // OnActivate finds m_running true and runs OnDeactivate at once.
    m_running = !m_running;
    if (m_running) {
        FrameHooks::Add(*this);
        Guard([this] { OnActivate(); }, this);
    } else {
        FrameHooks::Remove(*this);
        Guard([this] { OnDeactivate(); }, this);
    }
}

void Component::Finish() {
    if (std::exchange(m_finished, true)) {
        return;
    }
    // With m_finished set this can only deactivate, so a running component gets OnDeactivate
    // before OnDestroyed.
    Refresh();
    if (m_created) {
        Guard([this] { OnDestroyed(); }, this);
    }
}

} // namespace Tovemark::Engine
