/*
 * Offers ready-made gamepad shakes on top of RumbleManager. The presets differ only in strength
 * and easing, and all the calls end in one of the manager's two Execute overloads, whose result is
 * passed back unchanged.
 */
#pragma once

#include "game/platform/input/RumbleManager.h"

namespace Tovemark::Games::Brantlow::Game {

NAMED_ENUM(RumbleType, int, None, Basic, Strong, Feedback);

/// Shakes the gamepad. Each gives the track that it started, or none.
class Rumble {
public:
    using Track = RumbleManager::Track;

    static Track Execute(RumbleType type) {
        switch (type) {
        case RumbleType::Basic: return Basic();
        case RumbleType::Strong: return Strong();
        case RumbleType::Feedback: return Feedback();
        // None, like a value outside the enum, starts nothing.
        default: return nullptr;
        }
    }
    // Rises for 0.06 s and falls for 0.04 s, 0.1 s in all. At 0.08 s the linear fall is half done,
    // so both motors are asked for 0.15.
    static Track Basic() { return RumbleInternal(0.3f, 0.3f, 0.06f, 0.04f, Ease::OutQuad, Ease::Linear); }
    static Track Strong() { return RumbleInternal(0.7f, 0.7f, 0.06f, 0.04f, Ease::OutQuad, Ease::Linear); }
    static Track Feedback() { return RumbleInternal(0.03f, 0.03f, 0.06f, 0.04f, Ease::InSine, Ease::OutSine); }

    static Track Execute(const Engine::Curve& curve, Vec2 baseStrength, float duration) {
        return RumbleManager::Instance()->Execute(curve, baseStrength, duration);
    }
    // Inside this class the function's name hides the curve type, hence the qualified
    // Engine::Curve.
    static Track Curve(const Engine::Curve& curve, Vec2 baseStrength, float duration) {
        return Execute(curve, baseStrength, duration);
    }

    static Track RumbleInternal(float leftStrength, float rightStrength, float inLength, float outLength, Ease easeIn,
                                Ease easeOut) {
        return RumbleManager::Instance()->Execute(leftStrength, rightStrength, inLength, outLength, easeIn, easeOut);
    }
};

} // namespace Tovemark::Games::Brantlow::Game
