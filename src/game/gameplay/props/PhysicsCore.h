/*
 * Offers motion readings that are refreshed once a frame and cost nothing to ask for in between.
 * OnFirstFrame stores the starting pose, OnFrame turns pose changes into three Reading values, and
 * the getters return those or derive momentum and energy from them. A reading that is switched off
 * stays at zero if it was never measured, and so does whatever is derived from it.
 */
#pragma once

#include "game/foundation/SuperBehaviour.h"

namespace Tovemark::Games::Brantlow::Game {

/// Measures how its object moves from frame to frame; it needs no body. A paused frame leaves the readings as they are.
class PhysicsCore : public SuperBehaviour {
public:
    static void Describe(Type<PhysicsCore>& type);

    // Where the object faces, which need not be where it is moving.
    Vec3 Direction() const { return transform()->Forward(); }
    Vec3 Velocity() const { return m_velocity.value; }
    Vec3 Acceleration() const { return m_acceleration.value; }
    /// In radians a second.
    Vec3 AngularVelocity() const { return m_angularVelocity.value; }
    // The smoothed readings move only while m_EnableSmoothing is on; otherwise they keep their
    // last value, zero at the start.
    Vec3 SmoothedVelocity() const { return m_velocity.smoothed; }
    Vec3 SmoothedAcceleration() const { return m_acceleration.smoothed; }
    Vec3 SmoothedAngularVelocity() const { return m_angularVelocity.smoothed; }
    Vec3 Momentum() const { return Velocity() * m_Mass; }
    // Half the mass times the speed squared: mass 2 at speed 3 gives a momentum of 6, a product of
    // 18 and an energy of 9.
    float KineticEnergy() const { return glm::dot(Momentum(), Velocity()) / 2; }

private:
    struct Reading {
        Vec3 value{0};
        Vec3 smoothed{0};
    };

    // Without this the first measurement would count the way from the world's origin as movement.
    void OnFirstFrame() override { RememberPose(); }
    void OnFrame() override;
    void RememberPose();
    void Measure(Reading& reading, Vec3 change, float smoothing) const;

    Vec3 m_lastPosition{0};
    Quat m_lastRotation = NO_ROTATION;
    Reading m_velocity;
    Reading m_acceleration;
    Reading m_angularVelocity;
    // Enters momentum and energy, not the measured readings.
    float m_Mass = 1;
    bool m_CalculateVelocity = true;
    bool m_CalculateAcceleration = true;
    bool m_CalculateAngularVelocity = true;
    bool m_EnableSmoothing = true;
    // These three are rates per second: a higher one follows the raw reading more closely.
    float m_VelocitySmoothing = 10;
    float m_AccelerationSmoothing = 10;
    float m_AngularVelocitySmoothing = 10;
};

} // namespace Tovemark::Games::Brantlow::Game
