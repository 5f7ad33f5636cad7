#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "game/Prelude.h"

namespace Tovemark::Games::Brantlow::ORM {

/// One way or the other along an axis; each has a name for every axis.
NAMED_ENUM(Direction1D, int, None = 0, Left = 1, Up = 1, Front = 1, Right = 2, Down = 2, Back = 2);
NAMED_ENUM(Direction2D, int, None, Down, Left, Up, Right);

inline namespace Direction1DExtensions {

/// 0 or 1; -1 for None.
constexpr int ToIndex(Direction1D direction) {
    return static_cast<int>(direction) - 1;
}

constexpr Direction1D ToDirection1D(bool forwards) {
    return forwards ? Direction1D::Right : Direction1D::Left;
}

constexpr Direction1D ToDirection1D(int value) {
    return ToDirection1D(value >= 0);
}

constexpr Direction1D ToDirection1D(float value) {
    return ToDirection1D(value >= 0);
}

constexpr Direction1D ToDirection1D(Direction2D direction) {
    switch (direction) {
    case Direction2D::Left:
    case Direction2D::Up: return Direction1D::Left;
    case Direction2D::Right:
    case Direction2D::Down: return Direction1D::Right;
    default: return Direction1D::None;
    }
}

constexpr Direction1D Opposite(Direction1D direction) {
    return ToDirection1D(direction == Direction1D::Left);
}

inline std::string NameOnAxis(Direction1D direction, const char* backwards, const char* forwards) {
    if (direction == Direction1D::Left) {
        return backwards;
    }
    return direction == Direction1D::Right ? forwards : EnumName(direction);
}

inline std::string ToHString(Direction1D direction) {
    return NameOnAxis(direction, "Left", "Right");
}

inline std::string ToVString(Direction1D direction) {
    return NameOnAxis(direction, "Up", "Down");
}

inline std::string ToFString(Direction1D direction) {
    return NameOnAxis(direction, "Front", "Back");
}

} // namespace Direction1DExtensions

inline namespace Direction2DExtensions {

/// Down, left, up, right are 0 to 3; None is -1.
constexpr int ToV4Index(Direction2D direction) {
    return static_cast<int>(direction) - 1;
}

/// By the longer axis, with y up; a tie is vertical.
inline Direction2D ToDirection2D(Vec2 vector) {
    if (std::abs(vector.x) > std::abs(vector.y)) {
        return vector.x > 0 ? Direction2D::Right : Direction2D::Left;
    }
    return vector.y > 0 ? Direction2D::Up : Direction2D::Down;
}

} // namespace Direction2DExtensions
} // namespace Tovemark::Games::Brantlow::ORM
