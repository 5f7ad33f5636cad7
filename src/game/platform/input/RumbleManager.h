#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/Curve.h"
#include "engine/input/InputDevice.h"
#include "game/foundation/SingletonBehaviour.h"

namespace Tovemark::Games::Brantlow::Game {

/// Drives the current gamepad's two motors, each frame, with the strongest value that any running track asks for.
/// Tracks run on game time. A strength is (low-frequency motor, high-frequency motor).
class RumbleManager : public LazySingletonBehaviour<RumbleManager> {
public:
    class RumbleTrack {
    public:
        RumbleTrack(Vec2 strength, float duration);
        virtual ~RumbleTrack() = default;

        bool Finished() const { return m_finished; }
        float Duration() const { return m_duration; }
        /// The strength at a game time. Once its time is over the track is finished for good.
        Vec2 Get(double time);
        void Kill() { m_finished = true; }

    private:
        /// The fraction of the strength, that long after the start.
        virtual float Envelope(float elapsed) const = 0;

        Vec2 m_strength;
        float m_duration;
        double m_startTime;
        bool m_finished = false;
    };

    using Track = std::shared_ptr<RumbleTrack>;

    /// These start nothing, and give none, without a gamepad or while rumble is switched off.
    Track Execute(float leftStrength, float rightStrength, float inLength, float outLength, Ease easeIn, Ease easeOut);
    /// The curve runs over 0 to 1.
    Track Execute(const Curve& curve, Vec2 baseStrength, float duration);

    Vec2 CalculateMaxStrength(double time);
    void SetRumble(Vec2 strength);
    void UnregisterTrack(const Track& track);

private:
    class TweenRumbleTrack;
    class CurveRubmbleTrack;

    void AfterCreate() override { sceneObject()->KeepAcrossScenes(); }
    void OnFrame() override;
    void OnAfterDestroy() override;

    Track Start(Track track);
    void StopMotors();

    std::vector<Track> m_tracks;
    /// The pad that was last written to, which must not be left humming.
    Ref<InputDevice> m_drivenPad;
};

} // namespace Tovemark::Games::Brantlow::Game
