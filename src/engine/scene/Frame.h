#pragma once

#include "engine/core/Event.h"

namespace Tovemark::Engine {

/// The places in a frame where the engine's systems do their work, in order.
enum class Phase {
    /// Device events and the action callbacks they cause.
    Input,
    PointerEvents,
    /// These two come in each physics step: before its OnFixedStep hooks, and after them.
    BeforeFixedStep,
    Physics,
    /// Once a frame, whether or not a step was due.
    AfterFixedSteps,
    UiScheduler,
    /// After the OnFrame hooks and the routines.
    Tweens,
    Animation,
    /// After the OnLateFrame hooks: particles, sound and whatever else follows the final poses.
    Effects,
    Layout,
    Draw,
};

class Frame {
public:
    /// Systems subscribe once, when they are installed.
    static Event<>& On(Phase phase);

    /// Runs one whole frame, up to the destruction and the scene swap that end it.
    static void Run();
};

/// Registers this folder's types and passes the application's pause, focus and quit on to the components.
void InstallScene();

} // namespace Tovemark::Engine
