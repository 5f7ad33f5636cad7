#pragma once

#include "engine/core/Enum.h"
#include "game/Prelude.h"

#include <array>

namespace Tovemark::Games::Brantlow::ORM {

NAMED_ENUM(Operator, int, None, Equal, NotEqual, GreaterThan, LessThan, GreaterThanOrEqual, LessThanOrEqual);

/// The kind of target that a condition takes.
NAMED_ENUM(ConditionDetailType, int, None, IntValue, BooolValue, SceneObjectValue, FloatValue);

// Operator::None holds for nothing.
namespace OperatorExtensions {

inline constexpr std::array Equal{Operator::Equal};
inline constexpr std::array NotEqual{Operator::NotEqual};
inline constexpr std::array GreaterThan{Operator::GreaterThan};
inline constexpr std::array LessThan{Operator::LessThan};
inline constexpr std::array GreaterThanOrEqual{Operator::GreaterThanOrEqual};
inline constexpr std::array LessThanOrEqual{Operator::LessThanOrEqual};
inline constexpr std::array AllOperators{Operator::None,           Operator::Equal,    Operator::NotEqual,
                                         Operator::GreaterThan,    Operator::LessThan, Operator::GreaterThanOrEqual,
                                         Operator::LessThanOrEqual};
inline constexpr auto NumericOperators = std::span(AllOperators).subspan<1>();
inline constexpr auto BooleanOperators = NumericOperators.first<2>();
inline constexpr auto NumericRangeOperators = NumericOperators.last<4>();

/// Real numbers are equal within rounding.
bool Evaluate(Operator op, float left, float right);
bool Evaluate(Operator op, double left, double right);
bool Evaluate(Operator op, int left, int right);
bool Evaluate(Operator op, bool left, bool right);
/// Equal holds for true and NotEqual for false.
bool Evaluate(Operator op, bool value);

/// 1 when the comparison holds. Otherwise how near it came, measured against the range: from 0 to just below 1.
float EvaluateProgress(Operator op, double left, double right, double min, double max);
float EvaluateProgress(Operator op, bool left, bool right);
float EvaluateProgress(Operator op, bool value);

/// Throws std::out_of_range for None.
std::string ToMathString(Operator op, ConditionDetailType detailType = ConditionDetailType::None);

} // namespace OperatorExtensions
} // namespace Tovemark::Games::Brantlow::ORM
