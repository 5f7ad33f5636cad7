/*
 * Decides whether a comparison holds, how near it came and how it is written. The Evaluate
 * overloads for two values work out equality in the way that suits their type and leave the rest
 * to Compare. The progress functions ask Evaluate first and return 1 only when it holds.
 */
#include "game/model/Operator.h"

namespace Tovemark::Games::Brantlow::ORM::OperatorExtensions {
namespace {

// Only Equal and NotEqual use areEqual. The others compare the raw values, so a left side just
// below the right can pass Equal and fail GreaterThanOrEqual.
template <class T> bool Compare(Operator op, T left, T right, bool areEqual) {
    switch (op) {
    case Operator::Equal: return areEqual;
    case Operator::NotEqual: return !areEqual;
    case Operator::GreaterThan: return left > right;
    case Operator::LessThan: return left < right;
    case Operator::GreaterThanOrEqual: return left >= right;
    case Operator::LessThanOrEqual: return left <= right;
    default: return false;
    }
}

} // namespace

bool Evaluate(Operator op, float left, float right) {
    // Grows with the operands: near 1000 it is about 0.001. The tiny floor keeps it above zero
    // when both are 0, where the strict comparison below would otherwise fail.
    const float tolerance =
        std::max(1e-6F * std::max(std::abs(left), std::abs(right)), 8 * std::numeric_limits<float>::denorm_min());
    return Compare(op, left, right, std::abs(left - right) < tolerance);
}

bool Evaluate(Operator op, double left, double right) {
    return Compare(op, left, right, std::abs(left - right) < 1e-10);
}

bool Evaluate(Operator op, int left, int right) {
    return Compare(op, left, right, left == right);
}

bool Evaluate(Operator op, bool left, bool right) {
    return Compare(op, left, right, left == right);
}

bool Evaluate(Operator op, bool value) {
    return op == (value ? Operator::Equal : Operator::NotEqual);
}

float EvaluateProgress(Operator op, double left, double right, double min, double max) {
    if (Evaluate(op, left, right)) {
        return 1;
    }
    double range = max - min;
    if (op == Operator::Equal) {
        // For a target of 10 and a min of 0, 15 is 5 out of 10 away and gives 0.5, while 4 gives
        // 0.4.
        range = left > right ? right : right - min;
    } else if (std::ranges::count(NumericRangeOperators, op) == 0) {
        return 0;
    }
    // GreaterThan 10 with exactly 10 has no distance left but does not hold, so the cap keeps it
    // below 1. A range of zero is caught before the division.
    constexpr float ALMOST = 0.999F;
    return range == 0 ? 0 : std::clamp(static_cast<float>(1 - std::abs(left - right) / range), 0.F, ALMOST);
}

float EvaluateProgress(Operator op, bool left, bool right) {
    return Evaluate(op, left, right) ? 1 : 0;
}

float EvaluateProgress(Operator op, bool value) {
    return Evaluate(op, value) ? 1 : 0;
}

std::string ToMathString(Operator op, ConditionDetailType detailType) {
    const bool inWords =
        detailType == ConditionDetailType::BooolValue || detailType == ConditionDetailType::SceneObjectValue;
    switch (op) {
    case Operator::Equal: return inWords ? "is" : "=";
    case Operator::NotEqual: return inWords ? "not" : "≠";
    case Operator::GreaterThan: return ">";
    case Operator::LessThan: return "<";
    case Operator::GreaterThanOrEqual: return "≥";
    case Operator::LessThanOrEqual: return "≤";
    default: throw std::out_of_range("op is out of range: " + EnumName(op));
    }
}

} // namespace Tovemark::Games::Brantlow::ORM::OperatorExtensions
