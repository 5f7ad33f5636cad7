#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "game/Prelude.h"

// Eased changes for routines to await. Unlike a tween, one takes its first step at once and ends with its routine.
namespace Tovemark::Games::Brantlow::Game {

/// Calls `apply` each frame with the eased fraction, held to 0..1, and with exactly 1 in the frame after the last.
inline Routine Animate(float duration, Ease ease, std::function<void(float)> apply) {
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        apply(Clamp01(Evaluate(ease, elapsed / duration)));
        co_await Yield::NextFrame;
    }
    apply(1);
}

/// Along one world axis (0 is x).
inline Routine MoveAlong(Ref<Transform> target, int axis, float to, float duration, Ease ease) {
    const Vec3 start = target->Position();
    Vec3 goal = start;
    goal[axis] = to;
    // Not a lerp, whose rounding would nudge a body that is already there.
    co_await Animate(duration, ease, [&](float t) { target->SetPosition(t < 1 ? start + (goal - start) * t : goal); });
}

/// An ease that pulls back first makes the object swell before it goes.
inline Routine ShrinkAway(Ref<Transform> target, float duration, Ease ease) {
    const Vec3 start = target->LocalScale();
    co_await Animate(duration, Ease::Linear, [&](float t) { target->SetLocalScale(start * (1 - Evaluate(ease, t))); });
}

} // namespace Tovemark::Games::Brantlow::Game
