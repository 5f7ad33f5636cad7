#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The number patterns behind FormatArg::ToString. Rounding works on the shortest decimal form, halves away from zero.
namespace Tovemark::Engine {

std::string FormatNumber(std::int64_t value, std::string_view pattern);
std::string FormatNumber(float value, std::string_view pattern);
std::string FormatNumber(double value, std::string_view pattern);

} // namespace Tovemark::Engine
