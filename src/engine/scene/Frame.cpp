/*
 * Fixes the order of one frame: input, the fixed steps that are due, per-frame hooks and routines,
 * late hooks, drawing, and finally clean-up. Systems take part by subscribing to a phase, while
 * components are reached through FrameHooks. InstallScene connects the application's events to the
 * matching hooks of the components.
 */
#include "engine/scene/Frame.h"

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/os/Application.h"
#include "engine/scene/Destruction.h"
#include "engine/scene/FrameHooks.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"

namespace Tovemark::Engine {
namespace {

// The components are looked up when the event is raised, not when the handler is made, so those
// created after installation are reached too.
template <class... Args> auto ToAllComponents(void (Component::*hook)(Args...)) {
    return [hook](Args... args) {
        for (const Ref<Component>& component : Scenes::FindAll<Component>()) {
            Guard([&] { (*component.*hook)(args...); }, component);
        }
    };
}

} // namespace

Event<>& Frame::On(Phase phase) {
    // The size is taken from Draw, which must therefore stay the last phase. Being local, the
    // array exists as soon as the first system subscribes.
    static std::array<Event<>, static_cast<std::size_t>(Phase::Draw) + 1> phases;
    return phases[static_cast<std::size_t>(phase)];
}

void Frame::Run() {
    RoutineScheduler& routines = RoutineScheduler::Main();
    if (Time::IsVirtual()) {
        Threads::Settle();
    }
    Time::BeginFrame();

    On(Phase::Input).Raise();
    On(Phase::PointerEvents).Raise();
    // A frame may hold no step or several, and each one runs its hooks before the physics and its
    // routines after it.
    while (Time::NextFixedStep()) {
        On(Phase::BeforeFixedStep).Raise();
        FrameHooks::RunFixedStep();
        On(Phase::Physics).Raise();
        routines.Resume(ResumePoint::FixedStep);
    }
    On(Phase::AfterFixedSteps).Raise();
    On(Phase::UiScheduler).Raise();
    FrameHooks::RunFrame();
    routines.Resume(ResumePoint::Frame);
    On(Phase::Tweens).Raise();
    Threads::Pump();
    Assets::Update();
    On(Phase::Animation).Raise();
    FrameHooks::RunLateFrame();
    On(Phase::Effects).Raise();
    On(Phase::Layout).Raise();
    On(Phase::Draw).Raise();
    routines.Resume(ResumePoint::EndOfFrame);

    // After the last routines, so that what they destroy without a delay still goes in this frame.
    // The scene swap comes last, when no hook pass is under way.
    Destruction::Run();
    routines.Sweep();
    Scenes::SwapIfRequested();
}

void InstallScene() {
    Types::Register<LayoutRect, Template, Transform>();
    Application::OnFocusChanged += ToAllComponents(&Component::OnApplicationFocus);
    Application::OnPauseChanged += ToAllComponents(&Component::OnApplicationPause);
    Application::OnQuitting += ToAllComponents(&Component::OnApplicationQuit);
}

} // namespace Tovemark::Engine
