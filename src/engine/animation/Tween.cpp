/*
 * Keeps all tweens in one list and advances the playing ones on each UpdateAll. Handles change a
 * TweenState through With, which does nothing once that state is dead. Advance turns elapsed time
 * into a loop and a fraction, Show eases the fraction and calls apply, and Complete ends the run.
 * Callbacks may rewind, kill or create tweens, so state is updated before they are called and
 * tested again afterwards, and dead states are erased only after the pass.
 */
#include "engine/animation/Tween.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Tovemark::Engine {

struct TweenState : Object {
    struct Cue {
        float time;
        Callback call;
    };

    Delegate<void(float)> apply;
    std::vector<Cue> cues;
    Callback onComplete;
    Callback onKill;
    Ref<const Object> target;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    int loops = 1;
    float duration = 0;
    float delay = 0;
    double elapsed = 0;
    std::size_t nextCue = 0;
    bool realTime = false;
    bool autoKill = true;
    bool playing = true;
    bool completed = false;
    bool killed = false;

    bool IsAlive() const { return !killed && !target.IsExpired(); }

    void Advance() {
        // Summed frame times can fall a hair short of the exact sum; the margin keeps an end or a
        // cue from slipping to the next frame.
        constexpr double ROUNDING = 1e-6;
        const float delta = realTime ? Time::UnscaledDelta() : Time::Delta();
        elapsed += delta;
        const double time = elapsed - delay + ROUNDING;
        if (time < 0) {
            return;
        }
        // Tested before delta is, so a tween of no length and no delay completes at its first
        // update even while game time stands still.
        if (loops >= 0 && time >= duration * static_cast<float>(loops)) {
            Complete(true);
        } else if (delta > 0) {
            // A zero duration gets this far only when the tween loops for ever.
            const double position = duration > 0 ? time / duration : 0;
            Show(static_cast<int>(position), static_cast<float>(position - std::floor(position)));
        }
        // A cue may rewind the sequence, so the time is read afresh for each.
        while (playing && FireCueUpTo(elapsed - delay + ROUNDING)) {
        }
    }

    void Show(int loop, float fraction) {
        // In loop 1 of a yoyo a fraction of 0.25 is eased as 0.75. In loop 2 of an incremental
        // tween an eased 0.25 is applied as 2.25, which carries on from the end of loop 1.
        const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
        const float eased = Evaluate(ease, backwards ? 1 - fraction : fraction);
        // When Guard returns false the tween is marked killed directly, so onKill is not called.
        killed |= !Guard([&] { apply(loopType == LoopType::Incremental ? static_cast<float>(loop) + eased : eased); });
    }

    bool FireCueUpTo(double time) {
        if (!IsAlive() || nextCue == cues.size() || cues[nextCue].time > time) {
            return false;
        }
        // The index moves on before the call, because the cue may rewind the tween and set it to
        // 0.
        Guard(cues[nextCue++].call);
        return true;
    }

    void Complete(bool withCallbacks) {
        // Keeps a callback that completes its own tween from running all this again.
        if (std::exchange(completed, true)) {
            return;
        }
        playing = false;
        // The final value depends on the loops: two yoyo loops end back at the start, and an
        // endless tween shows the end of its first loop.
        Show(std::max(loops, 1) - 1, 1);
        // A callback that rewinds or restarts the tween clears completed, and then neither the
        // remaining calls nor the kill may follow.
        while (withCallbacks && completed && FireCueUpTo(duration)) {
        }
        if (withCallbacks && completed && IsAlive()) {
            Guard(onComplete);
        }
        if (autoKill && completed) {
            Kill();
        }
    }

    void Kill() {
        if (!std::exchange(killed, true) && !target.IsExpired()) {
            Guard(onKill);
        }
    }

    void Rewind() {
        // If nothing has been shown yet, apply is not called, since that would make a transform
        // tween read its start value too early.
        const bool hasMoved = elapsed > delay || completed;
        elapsed = 0;
        nextCue = 0;
        playing = false;
        completed = false;
        if (hasMoved) {
            Show(0, 0);
        }
    }
};

namespace {

// Never destroyed: closures must not outlive the systems they captured from.
std::vector<std::unique_ptr<TweenState>>& AllTweens() {
    static auto* tweens = new std::vector<std::unique_ptr<TweenState>>;
    return *tweens;
}

/// Visits the tweens that exist now; callbacks may make more.
template <class F> void ForEachAlive(F visit) {
    for (std::size_t i = 0, count = AllTweens().size(); i < count; ++i) { // NOLINT(modernize-loop-convert): it grows
        // Each state has its own heap allocation, so this reference holds even when a callback's
        // new tween makes the vector grow.
        if (TweenState& tween = *AllTweens()[i]; tween.IsAlive()) {
            visit(tween);
        }
    }
}

} // namespace

Tween::Tween(TweenState* state) : m_state(state) {}

template <class F> Tween Tween::With(F change) const {
    const Tween self = *this; // A callback may reassign the handle that this was called on.
    if (IsActive()) {
        change(*m_state);
    }
    return self;
}

Tween Tween::Run(float duration, Delegate<void(float)> apply) {
    TweenState& state = *AllTweens().emplace_back(std::make_unique<TweenState>());
    state.duration = std::max(0.f, duration);
    state.apply = std::move(apply);
    return Tween(&state);
}

Tween Tween::DelayedCall(float delay, Callback call, bool realTime) {
    // The delay serves as the duration, so Complete makes the call at once and Complete(false)
    // drops it.
    return Run(delay, nullptr).SetRealTime(realTime).OnComplete(std::move(call));
}

Tween Tween::Sequence() {
    return Run(0, nullptr);
}

Tween Tween::AppendInterval(float seconds) const {
    return With([&](TweenState& tween) { tween.duration += seconds; });
}

Tween Tween::AppendCallback(Callback call) const {
    // A cue's time is the length so far: interval 1, call, interval 0.5, call gives 1 and 1.5.
    // FireCueUpTo looks only at the next cue and so needs them in ascending order, which holds
    // while no interval is negative.
    return With([&](TweenState& tween) { tween.cues.push_back({tween.duration, std::move(call)}); });
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenState& tween) { tween.delay = seconds; });
}

Tween Tween::SetRealTime(bool realTime) const {
    return With([&](TweenState& tween) { tween.realTime = realTime; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With([&](TweenState& tween) {
        tween.loops = count == 0 ? 1 : count;
        tween.loopType = type;
    });
}

Tween Tween::SetAutoKill(bool autoKill) const {
    return With([&](TweenState& tween) { tween.autoKill = autoKill; });
}

Tween Tween::SetTarget(const Object* target) const {
    return With([&](TweenState& tween) { tween.target = target; });
}

Tween Tween::OnComplete(Callback call) const {
    return With([&](TweenState& tween) { tween.onComplete = std::move(call); });
}

Tween Tween::OnKill(Callback call) const {
    return With([&](TweenState& tween) { tween.onKill = std::move(call); });
}

bool Tween::IsActive() const {
    return m_state && m_state->IsAlive();
}

bool Tween::IsPlaying() const {
    return IsActive() && m_state->playing;
}

float Tween::Duration() const {
    return IsActive() ? m_state->duration : 0;
}

Tween Tween::Play() const {
    // A completed tween that was kept alive has to be rewound before it can play.
    return With([](TweenState& tween) { tween.playing = !tween.completed; });
}

Tween Tween::Pause() const {
    return With([](TweenState& tween) { tween.playing = false; });
}

Tween Tween::Rewind() const {
    return With([](TweenState& tween) { tween.Rewind(); });
}

Tween Tween::Restart() const {
    return Rewind().Play();
}

void Tween::Complete(bool withCallbacks) const {
    With([&](TweenState& tween) { tween.Complete(withCallbacks); });
}

void Tween::Kill() const {
    With([](TweenState& tween) { tween.Kill(); });
}

void Tween::KillAll() {
    ForEachAlive([](TweenState& tween) { tween.Kill(); });
}

void Tween::KillAllOf(const Object* target) {
    ForEachAlive([&](TweenState& tween) {
        if (target && tween.target == target) {
            tween.Kill();
        }
    });
}

void Tween::CompleteAllOf(const Object* target, bool withCallbacks) {
    ForEachAlive([&](TweenState& tween) {
        if (target && tween.target == target) {
            tween.Complete(withCallbacks);
        }
    });
}

void Tween::UpdateAll() {
    ForEachAlive([](TweenState& tween) {
        if (tween.playing) {
            tween.Advance();
        }
    });
    std::erase_if(AllTweens(), [](const std::unique_ptr<TweenState>& tween) { return !tween->IsAlive(); });
}

} // namespace Tovemark::Engine
