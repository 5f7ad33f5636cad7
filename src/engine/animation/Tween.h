#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"

namespace Tovemark::Engine {

class Transform;
struct TweenState;

NAMED_ENUM(LoopType, int, Restart, Yoyo, Incremental);

/// How a shake goes. `vibrato` is swings a second; `randomness` is how many degrees each may stray from straight back.
struct ShakeOptions {
    int vibrato = 10;
    float randomness = 90;
    bool fadeOut = true;
};

/// A handle to a value that changes over time; the engine owns the tween itself. Main thread.
///
/// A tween plays by itself from the next tween phase on, in game time with Ease::OutQuad, takes its start value when it
/// first moves, and is killed when it completes or its target is gone. Tweens run in the order they were made, and
/// outlive scenes. Everything here is harmless on an empty or stale handle.
class Tween {
public:
    Tween() = default;

    /// Calls `apply` with the eased fraction. The other kinds are made of this.
    static Tween Run(float duration, Delegate<void(float)> apply);

    template <class T>
    static Tween Value(T from, std::type_identity_t<T> to, float duration,
                       std::type_identity_t<Delegate<void(T)>> apply) {
        return Run(duration, [=](float t) { apply(LerpUnclamped(from, to, t)); });
    }

    static Tween Move(Transform* target, Vec3 to, float duration);
    /// Along one world axis (0 is x), leaving the others free.
    static Tween MoveAxis(Transform* target, int axis, float to, float duration);
    static Tween LocalMove(Transform* target, Vec3 to, float duration);
    /// By the shortest way.
    static Tween Rotate(Transform* target, Vec3 degrees, float duration);
    static Tween LocalRotate(Transform* target, Vec3 degrees, float duration);
    static Tween Scale(Transform* target, Vec3 to, float duration);

    // Punches and shakes work on local values and end exactly where they began.
    static Tween PunchPosition(Transform* target, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    static Tween PunchRotation(Transform* target, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    static Tween PunchScale(Transform* target, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    static Tween ShakePosition(Transform* target, float duration, Vec3 strength, ShakeOptions options = {});
    static Tween ShakeRotation(Transform* target, float duration, Vec3 strength, ShakeOptions options = {});
    static Tween ShakeScale(Transform* target, float duration, Vec3 strength, ShakeOptions options = {});
    /// Calls `apply` with the offset.
    static Tween Shake(float duration, Vec3 strength, ShakeOptions options, Delegate<void(Vec3)> apply);

    static Tween DelayedCall(float delay, Callback call, bool realTime = true);

    /// An empty timeline to append to. One long frame fires every callback it passes, in order.
    static Tween Sequence();
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Callback call) const;

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetRealTime(bool realTime = true) const;
    /// A negative count loops for ever.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetAutoKill(bool autoKill) const;
    /// The object it dies with, and by which KillAllOf and CompleteAllOf find it.
    Tween SetTarget(const Object* target) const;
    Tween OnComplete(Callback call) const;
    /// Also follows a completion that kills it; not called when its target is gone.
    Tween OnKill(Callback call) const;

    /// True until it is killed.
    bool IsActive() const;
    bool IsPlaying() const;
    /// Of one loop, without the delay.
    float Duration() const;

    Tween Play() const;
    Tween Pause() const;
    /// Back to the start and paused; fires nothing.
    Tween Rewind() const;
    Tween Restart() const;
    void Complete(bool withCallbacks = true) const;
    void Kill() const;

    static void KillAll();
    static void KillAllOf(const Object* target);
    static void CompleteAllOf(const Object* target, bool withCallbacks = false);

    /// For the frame loop.
    static void UpdateAll();

private:
    explicit Tween(TweenState* state);
    template <class F> Tween With(F change) const;

    Ref<TweenState> m_state;
};

} // namespace Tovemark::Engine
