/*
 * Small constexpr helpers that invert a polarity, give its color and sign, and test attraction.
 * The conversions test only for Positive, so any other value is handled as Negative.
 */
#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "game/Prelude.h"

namespace Tovemark::Games::Brantlow::ORM {

/// Magnetic polarity.
NAMED_ENUM(Charge, int, Positive = 1, Negative = 2);

inline namespace ChargeExtensions {

constexpr Charge Invert(Charge charge) {
    return charge == Charge::Positive ? Charge::Negative : Charge::Positive;
}

constexpr Color ToColor(Charge charge) {
    return charge == Charge::Positive ? Color{1, 0, 0, 1} : Color{0, 1, 1, 1};
}

constexpr std::string_view ToSign(Charge charge) {
    return charge == Charge::Positive ? "+" : "-";
}

// Positive with Negative gives true, either with itself false.
constexpr bool IsAttracting(Charge a, Charge b) {
    return a != b;
}

} // namespace ChargeExtensions
} // namespace Tovemark::Games::Brantlow::ORM
