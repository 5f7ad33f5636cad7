#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "engine/core/Type.h"

#include <array>

namespace Tovemark::Engine {

class Collider;
class SceneObject;
class Transform;
struct Collision;

/// A piece of behaviour or data on a scene object, which owns it. Main thread.
///
/// The hooks are plain virtuals without chaining, and each runs under a guard. A frame hook that a class does not
/// override costs nothing: the empty one here takes the component off that hook's list when it is first called.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    ~Component() override;

    SceneObject* sceneObject() const { return m_object; }
    Transform* transform() const;
    std::string LogName() const override;

    bool Enabled() const { return m_enabled; }
    /// OnActivate or OnDeactivate runs inside this call.
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // The scene object's look-ups, for brevity.
    template <class T> Ref<T> GetComponent() const;
    template <class T> Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T> Ref<T> GetComponentInParent(bool includeInactive = false) const;
    template <class T> std::vector<Ref<T>> GetComponents() const;
    template <class T> std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;

    /// Runs the routine to its first wait. It ends for good when the scene object is deactivated, but not when this
    /// component is merely disabled. On an inactive object nothing runs and a warning is logged.
    RoutineHandle StartRoutine(Routine routine, std::string name = {});
    void StopRoutine(const RoutineHandle& routine) { routine.Stop(); }
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    /// Calls after that much game time, whether or not the object is still active, unless this has been destroyed.
    void CallLater(float delay, Callback call, std::string name = {});
    void CallRepeating(float delay, float period, Callback call, std::string name = {});
    /// Without a name these mean any of this component's delayed calls.
    void CancelCalls(std::string_view name = {});
    bool IsCallPending(std::string_view name = {}) const;

    /// Calls a described method, or starts a described routine, by name. False when the class has none of that name.
    bool CallMethod(std::string_view name, const std::string& argument = {});

    // Contacts reach disabled components too.
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

protected:
    /// For engine components: once, before any OnCreate of the tree that is being activated.
    virtual void OnPrepare() {}
    /// Once, when the scene object is first active, even if this component is disabled.
    virtual void OnCreate() {}
    virtual void OnActivate() {}
    /// Once, before the first of its frame hooks.
    virtual void OnFirstFrame() {}
    virtual void OnDeactivate() {}
    /// At the end of the frame in which it was destroyed, if OnCreate ran.
    virtual void OnDestroyed() {}

private:
    friend class FrameHooks;
    friend class SceneObject;

    enum Hook { FixedStep, Frame, LateFrame, HOOK_COUNT };
    static constexpr int NOT_LISTED = -1;

    virtual void OnFixedStep();
    virtual void OnFrame();
    virtual void OnLateFrame();

    void Prepare();
    /// Runs whichever of OnCreate, OnActivate and OnDeactivate the current flags call for.
    void Refresh();
    void Finish();

    SceneObject* m_object = nullptr;
    std::vector<RoutineHandle> m_routines;
    std::vector<RoutineHandle> m_delayedCalls;
    std::array<int, HOOK_COUNT> m_hookSlots{NOT_LISTED, NOT_LISTED, NOT_LISTED};
    bool m_enabled = true;
    bool m_prepared = false;
    bool m_created = false;
    bool m_running = false;
    bool m_started = false;
    bool m_finished = false;
};

} // namespace Tovemark::Engine
