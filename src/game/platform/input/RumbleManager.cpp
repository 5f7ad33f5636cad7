/*
 * Keeps a list of running rumble tracks and turns it into motor speeds once a frame. Execute wraps
 * its arguments in a track, which computes its strength from the time since its creation. OnFrame
 * takes the strongest value, drops the finished tracks and writes the result to the pad. The pad
 * last written to is remembered, so that its motors can be stopped when it is replaced, when
 * rumble is switched off or when the manager goes away.
 */
#include "game/platform/input/RumbleManager.h"

#include "engine/core/Time.h"
#include "game/platform/input/ControllerManager.h"
#include "game/save/SaveGame.h"

namespace Tovemark::Games::Brantlow::Game {
namespace {

/// None while rumble is switched off.
Ref<InputDevice> PadToRumble() {
    const Ref<InputDevice> pad = Input::CurrentGamepad();
    // Asked again each frame by SetRumble, so a change of the setting takes effect while tracks
    // are running.
    return pad && SaveGame::Settings()->RumbleEnabled() ? pad : Ref<InputDevice>();
}

} // namespace

class RumbleManager::TweenRumbleTrack : public RumbleTrack {
public:
    TweenRumbleTrack(Vec2 strength, float inLength, float outLength, Ease easeIn, Ease easeOut)
        : RumbleTrack(strength, inLength + outLength), m_inLength(inLength), m_outLength(outLength), m_easeIn(easeIn),
          m_easeOut(easeOut) {}

private:
    float Envelope(float elapsed) const override {
        // Zero lengths do not divide by zero: without a rise the first branch is not taken, and
        // without a fall Get has already finished the track. With 0.06 and 0.04, an elapsed 0.03
        // is half of the rise.
        return elapsed < m_inLength ? Evaluate(m_easeIn, elapsed / m_inLength)
                                    : 1 - Evaluate(m_easeOut, (elapsed - m_inLength) / m_outLength);
    }

    float m_inLength;
    float m_outLength;
    Ease m_easeIn;
    Ease m_easeOut;
};

class RumbleManager::CurveRubmbleTrack : public RumbleTrack {
public:
    CurveRubmbleTrack(Curve curve, Vec2 baseStrength, float duration)
        : RumbleTrack(baseStrength, duration), m_curve(std::move(curve)) {}

private:
    float Envelope(float elapsed) const override {
        // Scales the time to the curve's range: 0.25 s of a 0.5 s track reads the curve at 0.5.
        // Get ends a track of zero duration before this division.
        return m_curve.Evaluate(std::clamp(elapsed / Duration(), 0.f, 1.f));
    }

    Curve m_curve;
};

RumbleManager::RumbleTrack::RumbleTrack(Vec2 strength, float duration)
    : m_strength(strength), m_duration(duration), m_startTime(Time::Now()) {}

Vec2 RumbleManager::RumbleTrack::Get(double time) {
    const auto elapsed = static_cast<float>(time - m_startTime);
    // Accumulates, so a killed or expired track stays finished even if it is asked about an
    // earlier time.
    m_finished |= elapsed >= m_duration;
    return m_finished ? Vec2(0) : m_strength * Envelope(elapsed);
}

RumbleManager::Track RumbleManager::Execute(float leftStrength, float rightStrength, float inLength, float outLength,
                                            Ease easeIn, Ease easeOut) {
    return Start(
        std::make_shared<TweenRumbleTrack>(Vec2(leftStrength, rightStrength), inLength, outLength, easeIn, easeOut));
}

RumbleManager::Track RumbleManager::Execute(const Curve& curve, Vec2 baseStrength, float duration) {
    return Start(std::make_shared<CurveRubmbleTrack>(curve, baseStrength, duration));
}

RumbleManager::Track RumbleManager::Start(Track track) {
    // Without a pad the track is dropped, not queued, so it cannot start late when one is
    // connected.
    return PadToRumble() ? m_tracks.emplace_back(std::move(track)) : nullptr;
}

void RumbleManager::OnFrame() {
    // The calculation also erases finished tracks, so SetRumble sees the list as it is after this
    // frame.
    SetRumble(CalculateMaxStrength(Time::Now()));
}

Vec2 RumbleManager::CalculateMaxStrength(double time) {
    Vec2 strongest(0);
    for (const Track& track : m_tracks) {
        // The maximum is taken for each motor: (0.3, 0.3) and (0.7, 0.1) give (0.7, 0.3), not a
        // sum.
        strongest = glm::max(strongest, track->Get(time));
    }
    std::erase_if(m_tracks, std::mem_fn(&RumbleTrack::Finished));
    return strongest;
}

void RumbleManager::SetRumble(Vec2 strength) {
    const Ref<InputDevice> pad = PadToRumble();
    if (pad.Get() != m_drivenPad.Get()) {
        // Must come before m_drivenPad is replaced, since it writes to the old pad.
        StopMotors();
        m_drivenPad = pad;
    }
    if (pad) {
        // With no tracks left, zero is written without calibration, so the motors come fully to
        // rest.
        const Vec2 speeds = m_tracks.empty() ? Vec2(0) : Calibrate(ControllerManager::InputMode(), strength);
        pad->SetMotorSpeeds(speeds.x, speeds.y);
    }
}

void RumbleManager::UnregisterTrack(const Track& track) {
    // A track that has already run out, or the null that Execute may give, is not in the list and
    // is ignored.
    if (const auto held = std::ranges::find(m_tracks, track); held != m_tracks.end()) {
        track->Kill();
        m_tracks.erase(held);
    }
}

void RumbleManager::OnAfterDestroy() {
    // Killing them lets callers that still hold a track see it as finished.
    std::ranges::for_each(std::exchange(m_tracks, {}), &RumbleTrack::Kill);
    // No further frame will write to the pad, so the motors have to be stopped here.
    StopMotors();
}

void RumbleManager::StopMotors() {
    if (m_drivenPad) {
        m_drivenPad->SetMotorSpeeds(0, 0);
    }
}

} // namespace Tovemark::Games::Brantlow::Game
