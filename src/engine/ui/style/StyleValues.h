#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Tovemark::Engine {

/// Panel units plus a share of some size, or auto. Holding both is what lets a transition run from one to the other.
struct Length {
    /// A plain number is panel units.
    constexpr Length(float units = 0) : pixels(units) {}

    static constexpr Length Percent(float value) {
        Length length;
        length.percent = value;
        return length;
    }
    static constexpr Length Auto() {
        Length length;
        length.isAuto = true;
        return length;
    }

    /// NaN for auto, and for a share of a size that is itself NaN.
    constexpr float Resolve(float whole) const {
        return isAuto ? NAN : percent == 0 ? pixels : pixels + whole * percent / 100;
    }
    bool operator==(const Length&) const = default;

    float pixels = 0;
    float percent = 0;
    bool isAuto = false;
};

struct Length2 {
    constexpr Length2() = default;
    constexpr Length2(Length across, Length down) : x(across), y(down) {}
    constexpr Length2(Vec2 units) : x(units.x), y(units.y) {}

    Vec2 Resolve(Vec2 whole) const { return {x.Resolve(whole.x), y.Resolve(whole.y)}; }
    bool operator==(const Length2&) const = default;

    Length x;
    Length y;
};

/// A hard copy of the text behind it.
struct TextShadow {
    Vec2 offset{0};
    Color color;

    bool operator==(const TextShadow&) const = default;
};

struct TextOutline {
    float width = 0;
    Color color;

    bool operator==(const TextOutline&) const = default;
};

/// A Sprite, a Texture or a VectorImage; empty for none.
using Background = Ref<Object>;

// Sheets write these members in kebab case: "space-between".
NAMED_ENUM(DisplayStyle, int, Flex, None);
NAMED_ENUM(VisibilityStyle, int, Visible, Hidden);
NAMED_ENUM(OverflowStyle, int, Visible, Hidden);
NAMED_ENUM(PositionStyle, int, Relative, Absolute);
NAMED_ENUM(DirectionStyle, int, Column, ColumnReverse, Row, RowReverse);
NAMED_ENUM(WrapStyle, int, Nowrap, Wrap);
NAMED_ENUM(AlignStyle, int, Auto, FlexStart, Center, FlexEnd, Stretch);
NAMED_ENUM(JustifyStyle, int, FlexStart, Center, FlexEnd, SpaceBetween, SpaceAround, SpaceEvenly);
NAMED_ENUM(ImageFit, int, Stretch, Contain, Cover);
NAMED_ENUM(WeightStyle, int, Normal, Bold);
NAMED_ENUM(SlantStyle, int, Normal, Italic);
NAMED_ENUM(WhiteSpaceStyle, int, Normal, Nowrap);
NAMED_ENUM(TextOverflowStyle, int, Clip, Ellipsis);
NAMED_ENUM(TextAnchor, int, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
           LowerCenter, LowerRight);

} // namespace Tovemark::Engine
