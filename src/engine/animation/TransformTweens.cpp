/*
 * Builds the tweens that change a transform, and the free shake, on top of Tween::Run. Drive joins
 * a getter and a setter to a function of start value and fraction, which either heads for an end
 * value or adds the offset of a Wobble. A Wobble works out its points once, when the tween is
 * made, and At then only interpolates between them. Wobbling tweens run with linear ease because
 * At does its own easing and timing.
 */
#include "engine/animation/Tween.h"
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"

namespace Tovemark::Engine {
namespace {

/// Tweens one value of a transform to `at(start value, fraction)`.
template <class T, class At>
Tween Drive(Transform* target, T (Transform::*get)() const, void (Transform::*set)(T), float duration, At at) {
    if (!target) {
        return {};
    }
    return Tween::Run(duration,
                      [=, start = std::optional<T>()](float t) mutable {
                          start = start ? start : (target->*get)();
                          (target->*set)(at(*start, t));
                      })
        .SetTarget(target);
}

template <class T> auto Towards(T to) {
    // Unclamped, so that overshooting eases and incremental loops can pass the end: at t = 2 a
    // change from 1 to 3 gives 5.
    return [to](T start, float t) { return LerpUnclamped(start, to, t); };
}

/// Offsets to swing through, from rest and back to rest. Each swing takes a little longer than the one before.
class Wobble {
public:
    static Wobble Punch(Vec3 punch, float duration, int vibrato, float elasticity) {
        Wobble wobble(duration, vibrato, true);
        // One point fewer than swings, since the last swing goes back to rest: 10 swings store 9
        // points.
        for (int swing = 0; swing < wobble.m_swings - 1; ++swing) {
            // Even swings go the full way, odd ones go backwards by the elasticity. With 10 swings
            // and elasticity 0.5 the factors begin 1, -0.45, 0.8.
            wobble.m_points.push_back(punch * wobble.Fade(swing) * (swing % 2 == 0 ? 1 : -Clamp01(elasticity)));
        }
        return wobble;
    }

    static Wobble Shake(Vec3 strength, float duration, ShakeOptions options) {
        Wobble wobble(duration, options.vibrato, options.fadeOut);
        const auto stray = [&] { return Random().Range(-options.randomness, options.randomness); };
        float heading = Random().Range(0.f, 360.f);
        // Each heading is opposite to the last, give or take the randomness; with a randomness of
        // 0 the shake stays on one line.
        for (int swing = 0; swing < wobble.m_swings - 1; ++swing, heading += 180 + stray()) {
            // The heading turns about the forward axis, and a separate stray about the up axis
            // adds depth.
            const Vec3 direction = AngleAxis(stray(), Axis::UP) * AngleAxis(heading, Axis::FORWARD) * Axis::RIGHT;
            wobble.m_points.push_back(direction * strength * wobble.Fade(swing));
        }
        return wobble;
    }

    Vec3 At(float t) const {
        const auto swings = static_cast<float>(m_swings);
        // When swing n lasts n units, the first n of them last n(n + 1) / 2.
        const float position = m_fades ? (std::sqrt(1 + 4 * Clamp01(t) * swings * (swings + 1)) - 1) / 2 : t * swings;
        // Half way through 10 fading swings the position is (sqrt(221) - 1) / 2, about 6.93, so
        // swing 6 is nearly done.
        const int swing = static_cast<int>(std::max(0.f, position));
        const float within = Evaluate(Ease::OutQuad, position - static_cast<float>(swing));
        // The end is given exactly, so no rounding is left over in the transform.
        return t >= 1 ? Vec3(0) : LerpUnclamped(Point(swing - 1), Point(swing), within);
    }

private:
    // It takes two swings to leave rest and return; a vibrato of 10 over 0.05 seconds would
    // otherwise give none.
    Wobble(float duration, int vibrato, bool fades)
        : m_swings(std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration))), m_fades(fades) {}

    float Fade(int swing) const { return m_fades ? 1 - static_cast<float>(swing) / static_cast<float>(m_swings) : 1; }
    // An index on either side of the stored points means rest, which is where the first swing
    // starts and the last one ends.
    Vec3 Point(int index) const { return index >= 0 && index < std::ssize(m_points) ? m_points[index] : Vec3(0); }

    int m_swings;
    bool m_fades;
    std::vector<Vec3> m_points;
};

Tween WobblePosition(Transform* target, float duration, const Wobble& wobble) {
    const auto at = [wobble](Vec3 start, float t) { return start + wobble.At(t); };
    return Drive(target, &Transform::LocalPosition, &Transform::SetLocalPosition, duration, at).SetEase(Ease::Linear);
}

Tween WobbleRotation(Transform* target, float duration, const Wobble& wobble) {
    // The offset stands on the right, so it turns about the axes of the start rotation.
    const auto at = [wobble](Quat start, float t) { return start * FromEuler(wobble.At(t)); };
    return Drive(target, &Transform::LocalRotation, &Transform::SetLocalRotation, duration, at).SetEase(Ease::Linear);
}

Tween WobbleScale(Transform* target, float duration, const Wobble& wobble) {
    const auto at = [wobble](Vec3 start, float t) { return start + wobble.At(t); };
    return Drive(target, &Transform::LocalScale, &Transform::SetLocalScale, duration, at).SetEase(Ease::Linear);
}

} // namespace

Tween Tween::Move(Transform* target, Vec3 to, float duration) {
    return Drive(target, &Transform::Position, &Transform::SetPosition, duration, Towards(to));
}

Tween Tween::MoveAxis(Transform* target, int axis, float to, float duration) {
    return Drive(target, &Transform::Position, &Transform::SetPosition, duration, [=](Vec3 start, float t) {
        // The other two axes are read afresh on each step, so whatever else moves them meanwhile
        // is not undone.
        Vec3 position = target->Position();
        position[axis] = LerpUnclamped(start[axis], to, t);
        return position;
    });
}

Tween Tween::LocalMove(Transform* target, Vec3 to, float duration) {
    return Drive(target, &Transform::LocalPosition, &Transform::SetLocalPosition, duration, Towards(to));
}

Tween Tween::Rotate(Transform* target, Vec3 degrees, float duration) {
    return Drive(target, &Transform::Rotation, &Transform::SetRotation, duration, Towards(FromEuler(degrees)));
}

Tween Tween::LocalRotate(Transform* target, Vec3 degrees, float duration) {
    return Drive(target, &Transform::LocalRotation, &Transform::SetLocalRotation, duration,
                 Towards(FromEuler(degrees)));
}

Tween Tween::Scale(Transform* target, Vec3 to, float duration) {
    return Drive(target, &Transform::LocalScale, &Transform::SetLocalScale, duration, Towards(to));
}

Tween Tween::PunchPosition(Transform* target, Vec3 punch, float duration, int vibrato, float elasticity) {
    return WobblePosition(target, duration, Wobble::Punch(punch, duration, vibrato, elasticity));
}

Tween Tween::PunchRotation(Transform* target, Vec3 punch, float duration, int vibrato, float elasticity) {
    return WobbleRotation(target, duration, Wobble::Punch(punch, duration, vibrato, elasticity));
}

Tween Tween::PunchScale(Transform* target, Vec3 punch, float duration, int vibrato, float elasticity) {
    return WobbleScale(target, duration, Wobble::Punch(punch, duration, vibrato, elasticity));
}

Tween Tween::ShakePosition(Transform* target, float duration, Vec3 strength, ShakeOptions options) {
    return WobblePosition(target, duration, Wobble::Shake(strength, duration, options));
}

Tween Tween::ShakeRotation(Transform* target, float duration, Vec3 strength, ShakeOptions options) {
    return WobbleRotation(target, duration, Wobble::Shake(strength, duration, options));
}

Tween Tween::ShakeScale(Transform* target, float duration, Vec3 strength, ShakeOptions options) {
    return WobbleScale(target, duration, Wobble::Shake(strength, duration, options));
}

Tween Tween::Shake(float duration, Vec3 strength, ShakeOptions options, Delegate<void(Vec3)> apply) {
    // No target is set here, so the tween runs until it ends or is killed, unless the caller sets
    // one.
    const Wobble wobble = Wobble::Shake(strength, duration, options);
    return Run(duration, [wobble, apply](float t) { apply(wobble.At(t)); }).SetEase(Ease::Linear);
}

} // namespace Tovemark::Engine
