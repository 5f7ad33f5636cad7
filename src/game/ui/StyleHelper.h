/*
 * Gathers the colours, angles, offsets and scales that screens set as inline styles, with small
 * functions that wrap a value in the type a style takes. It holds no state.
 */
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/style/StyleValues.h"
#include "game/Prelude.h"

namespace Tovemark::Games::Brantlow::UI {

/// The inline style values that the screens share.
struct StyleHelper {
    // Channels run from 0 to 1. This is a dark warm grey, about (42, 38, 36) of 255, not pure
    // black.
    static constexpr Color Black{0.164f, 0.149f, 0.141f, 1};
    static constexpr Color White{0.98f, 0.98f, 0.95f, 1};
    static constexpr Color BlackStyle = Black;
    static constexpr Color WhiteStyle = White;
    static constexpr Color AccentStyle{1, 0.854f, 0.259f, 1};

    static constexpr float RotateNeg4 = -4;
    static constexpr float RotateNeg3 = -3;
    static constexpr float Rotate0 = 0;
    static constexpr float Rotate3 = 3;
    static constexpr float Rotate4 = 4;
    static constexpr float Rotate360 = 360;

    // The names give x and then y without its minus sign: Translate30_3 is {30, -3}.
    static constexpr Length2 Translate0{0, 0};
    static constexpr Length2 Translate10_1{10, -1};
    static constexpr Length2 Translate30_3{30, -3};
    static constexpr Length2 Translate60_6{60, -6};

    // The -1 mirrors the element from left to right and leaves its height alone.
    static constexpr Vec2 ScaleFlipX{-1, 1};
    static constexpr Vec2 Scale0{0};
    // One number serves both axes, and the underscore stands for the decimal point: Scale1_05 is
    // 1.05 in x and in y.
    static constexpr Vec2 Scale0_7{0.7f};
    static constexpr Vec2 Scale0_71{0.71f};
    static constexpr Vec2 Scale0_9{0.9f};
    static constexpr Vec2 Scale1{1};
    static constexpr Vec2 Scale1_01{1.01f};
    static constexpr Vec2 Scale1_05{1.05f};
    static constexpr Vec2 Scale1_1{1.1f};
    static constexpr Vec2 Scale1_2{1.2f};

    // The size fills both parts of the vector, so 2 gives (2, 2).
    static TextShadow GetTextShadowWhite(int size) { return {Vec2(static_cast<float>(size)), White}; }
    static TextShadow GetTextShadowBlack(int size) { return {Vec2(static_cast<float>(size)), Black}; }
    static std::vector<float> GetTimeValue(float time) { return {time}; }
    // Relies on the conversion from Ref<Sprite>. The sprite may be null, which UiSprite passes
    // when there is no store.
    static Background GetSpriteBackground(Ref<Sprite> sprite) { return sprite; }
};

/// A sprite of the general sheet as a background; none when it or the UI store is missing.
Background UiSprite(std::string_view name);

} // namespace Tovemark::Games::Brantlow::UI
