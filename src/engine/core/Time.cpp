/*
 * Supplies real, game and physics time from either the steady clock or a virtual one. BeginFrame
 * reads RealTime and adds the scaled part to a store of unsimulated time, which NextFixedStep then
 * uses up one step at a time. The frame loop should call BeginFrame first and then NextFixedStep
 * until it returns false, because that last call also switches Delta back to the frame's value.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <atomic>
#include <chrono>

namespace Tovemark::Engine {
namespace {

/// After a stall the game slows down instead of leaping ahead.
constexpr double LONGEST_FRAME = 0.1;
constexpr float SHORTEST_STEP = 0.0001f;

const auto s_start = std::chrono::steady_clock::now();
std::atomic<bool> s_isVirtual;
std::atomic<double> s_virtualTime;
// The wall clock at virtual time zero, so that UtcNow can add the virtual time to it.
std::atomic<std::int64_t> s_virtualEpochTicks;
std::atomic<std::int64_t> s_frameCount;

struct {
    double now = 0;
    double unscaledNow = 0;
    double unsimulated = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    float fixedStep = 0.02f;
    bool inFixedStep = false;
} s_frame;

} // namespace

double Time::Now() {
    return s_frame.now;
}

float Time::Delta() {
    return s_frame.inFixedStep ? s_frame.fixedStep : s_frame.delta;
}

double Time::UnscaledNow() {
    return s_frame.unscaledNow;
}

float Time::UnscaledDelta() {
    return s_frame.unscaledDelta;
}

std::int64_t Time::FrameCount() {
    return s_frameCount.load(std::memory_order_relaxed);
}

float Time::Scale() {
    return s_frame.scale;
}

void Time::SetScale(float scale) {
    s_frame.scale = std::max(0.f, scale);
}

float Time::FixedStep() {
    return s_frame.fixedStep;
}

void Time::SetFixedStep(float seconds) {
    // A step of zero would make NextFixedStep return true without end and StepFraction divide by
    // zero.
    s_frame.fixedStep = std::max(SHORTEST_STEP, seconds);
}

float Time::StepFraction() {
    // With 0.005 s left and a step of 0.02 s this is 0.25. The limit matters when whole steps are
    // still pending, as they can be while the scale is 0.
    return std::min(1.f, static_cast<float>(s_frame.unsimulated / s_frame.fixedStep));
}

double Time::RealTime() {
    if (s_isVirtual) {
        return s_virtualTime;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - s_start).count();
}

DateTime Time::UtcNow() {
    if (s_isVirtual) {
        return DateTime{s_virtualEpochTicks} + TimeSpan::FromSeconds(s_virtualTime);
    }
    const std::chrono::nanoseconds sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // Ticks are 100 nanoseconds long.
    return {DateTime::UNIX_EPOCH + sinceEpoch.count() / 100};
}

void Time::UseVirtualClock(DateTime utcNow) {
    // Takes off the virtual time already passed, which UtcNow adds back: at 10 s, a wish for
    // 12:00:00 stores 11:59:50. It is stored before the flag, so that no thread sees the virtual
    // clock without its epoch.
    s_virtualEpochTicks = (utcNow - TimeSpan::FromSeconds(s_virtualTime)).ticks;
    s_isVirtual = true;
}

bool Time::IsVirtual() {
    return s_isVirtual;
}

void Time::Advance(double seconds) {
    s_virtualTime = s_virtualTime + seconds;
}

void Time::BeginFrame() {
    if (s_isVirtual) {
        Advance(VIRTUAL_FRAME);
    }
    const double realTime = RealTime();
    // Switching to the virtual clock can put real time behind the last frame; such a frame counts
    // as zero long.
    const double elapsed = std::max(0.0, realTime - s_frame.unscaledNow);
    // The limit applies before the scale: a stall of 0.5 s adds 0.1 s of game time at scale 1 and
    // 0.2 s at scale 2, while UnscaledDelta still reports 0.5.
    const double scaled = std::min(elapsed, LONGEST_FRAME) * s_frame.scale;
    s_frame.unscaledNow = realTime;
    s_frame.unscaledDelta = static_cast<float>(elapsed);
    s_frame.now += scaled;
    s_frame.delta = static_cast<float>(scaled);
    s_frame.unsimulated += scaled;
    ++s_frameCount;
}

bool Time::NextFixedStep() {
    // After 0.05 s with a step of 0.02 s this is true twice and leaves about 0.01 s for later
    // frames. Setting the scale to 0 within a step holds back the remaining ones.
    s_frame.inFixedStep = s_frame.scale > 0 && s_frame.unsimulated >= s_frame.fixedStep;
    if (s_frame.inFixedStep) {
        s_frame.unsimulated -= s_frame.fixedStep;
    }
    return s_frame.inFixedStep;
}

} // namespace Tovemark::Engine
