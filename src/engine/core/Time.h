#pragma once

#include "engine/core/DateTime.h"

#include <cstdint>

namespace Tovemark::Engine {

/// The one source of time, in seconds. Every clock and every delay reads it, so that a run on the virtual clock is
/// repeatable and as fast as the machine allows. The frame's figures belong to the main thread.
class Time {
public:
    static constexpr double VIRTUAL_FRAME = 1.0 / 60;

    /// Game time at the start of this frame; it follows the time scale.
    static double Now();
    /// Game time since the previous frame; inside a physics step, the step.
    static float Delta();
    /// Real time at the start of this frame.
    static double UnscaledNow();
    static float UnscaledDelta();
    /// Any thread.
    static std::int64_t FrameCount();

    static float Scale();
    static void SetScale(float scale);
    static float FixedStep();
    static void SetFixedStep(float seconds);
    /// How far game time has moved past the last physics step, as a fraction of a step.
    static float StepFraction();

    /// Monotonic seconds since the start, read now. Any thread.
    static double RealTime();
    /// The wall clock. Any thread.
    static DateTime UtcNow();
    static std::int64_t UnixMs() { return UtcNow().UnixMs(); }

    /// From now on time moves only by frames and by Advance. A further call just sets the wall clock.
    static void UseVirtualClock(DateTime utcNow = DateTime::FromCalendar(2026, 1, 1, 12));
    static bool IsVirtual();
    /// Moves the virtual clock without running a frame.
    static void Advance(double seconds);

    /// For the frame loop: stamps a new frame.
    static void BeginFrame();
    /// For the frame loop: enters the next physics step that is due, or returns false when none is left.
    static bool NextFixedStep();
};

} // namespace Tovemark::Engine
