/*
 * Derives velocity, acceleration and spin by comparing the pose with the one remembered from the
 * frame before. OnFrame hands each difference to Measure, which divides by the frame time and
 * blends the smoothed value, and then stores the new pose for the next comparison.
 */
#include "game/gameplay/props/PhysicsCore.h"

#include "engine/core/Time.h"

namespace Tovemark::Games::Brantlow::Game {
namespace {

/// The axis times the angle in radians, the short way round.
Vec3 TurnVector(Quat turn) {
    // A quaternion and its negative are the same rotation. A turn of 270 degrees has w of about
    // -0.71; negated, it reads as 90 degrees the other way.
    const Quat shortest = turn.w < 0 ? -turn : turn;
    const Vec3 axis(shortest.x, shortest.y, shortest.z);
    // The quaternion holds half the angle, hence the 2. For a quarter turn both arguments are
    // about 0.707, so atan2 gives 0.785 and the result is 1.571 long.
    return Normalized(axis) * 2.f * std::atan2(glm::length(axis), shortest.w);
}

} // namespace

void PhysicsCore::Describe(Type<PhysicsCore>& type) {
    type.Field("m_Mass", &PhysicsCore::m_Mass)
        .Field("m_CalculateVelocity", &PhysicsCore::m_CalculateVelocity)
        .Field("m_CalculateAcceleration", &PhysicsCore::m_CalculateAcceleration)
        .Field("m_CalculateAngularVelocity", &PhysicsCore::m_CalculateAngularVelocity)
        .Field("m_EnableSmoothing", &PhysicsCore::m_EnableSmoothing)
        .Field("m_VelocitySmoothing", &PhysicsCore::m_VelocitySmoothing)
        .Field("m_AccelerationSmoothing", &PhysicsCore::m_AccelerationSmoothing)
        .Field("m_AngularVelocitySmoothing", &PhysicsCore::m_AngularVelocitySmoothing);
}

void PhysicsCore::OnFrame() {
    // Measure divides by this time. The remembered pose stays too, so a move made during the pause
    // counts in the next measured frame.
    if (Time::Delta() <= 0) {
        return;
    }
    // Must be read before the velocity is measured, or the acceleration would be zero.
    const Vec3 lastVelocity = Velocity();
    if (m_CalculateVelocity) {
        Measure(m_velocity, transform()->Position() - m_lastPosition, m_VelocitySmoothing);
    }
    if (m_CalculateAcceleration) {
        Measure(m_acceleration, Velocity() - lastVelocity, m_AccelerationSmoothing);
    }
    if (m_CalculateAngularVelocity) {
        Measure(m_angularVelocity, TurnVector(transform()->Rotation() * glm::inverse(m_lastRotation)),
                m_AngularVelocitySmoothing);
    }
    RememberPose();
}

void PhysicsCore::RememberPose() {
    m_lastPosition = transform()->Position();
    m_lastRotation = transform()->Rotation();
}

// At a smoothing of 10 and a frame of 0.02 seconds the smoothed value covers 0.2 of the gap to the
// new one.
void PhysicsCore::Measure(Reading& reading, Vec3 change, float smoothing) const {
    reading.value = change / Time::Delta();
    if (m_EnableSmoothing) {
        reading.smoothed = Lerp(reading.smoothed, reading.value, Time::Delta() * smoothing);
    }
}

} // namespace Tovemark::Games::Brantlow::Game
