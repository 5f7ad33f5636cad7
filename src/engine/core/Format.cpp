/*
 * Fills the numbered items of a composite format with text. FormatList walks the format from left
 * to right, copies the plain stretches and hands the inside of each item to FormatItem, which has
 * the chosen argument write itself and then pads the result. A fault in the braces, index or width
 * throws a FormatError that quotes the whole format. PopPatternLiteral works on a single pattern
 * instead, and its error quotes only what is left of that.
 */
#include "engine/core/Format.h"

#include "engine/core/NumberFormat.h"
#include "engine/core/Text.h"

namespace Tovemark::Engine {
namespace {

/// `item` is what stands between the braces.
std::string FormatItem(std::string_view format, std::string_view item, std::span<const FormatArg> args) {
    // In "1,-8:F2" the index is 1, the width -8 and the pattern "F2". Splitting at the colon first
    // keeps a comma inside the pattern from being read as a width.
    const std::size_t colon = item.find(':');
    const std::string_view head = item.substr(0, colon);
    const std::size_t comma = head.find(',');
    const auto index = ParseNumber<std::size_t>(head.substr(0, comma));
    const auto width = comma == head.npos ? 0 : ParseNumber<std::int16_t>(head.substr(comma + 1));
    if (!index || *index >= args.size() || !width) {
        throw FormatError(format);
    }
    std::string text = args[*index].ToString(colon == item.npos ? "" : item.substr(colon + 1));
    // The width counts bytes: 5 puts three spaces before "42", -5 puts them after it, and a longer
    // text is not cut.
    const int padding = std::abs(*width) - static_cast<int>(text.size());
    if (padding > 0) {
        text.insert(*width > 0 ? 0 : text.size(), static_cast<std::size_t>(padding), ' ');
    }
    return text;
}

} // namespace

std::string FormatArg::ToString(std::string_view pattern) const {
    return std::visit(
        [&]<class T>(const T& value) -> std::string {
            if constexpr (std::same_as<T, std::monostate>) {
                return {};
            } else if constexpr (std::same_as<T, std::string>) {
                return value;
            } else if constexpr (std::is_arithmetic_v<T>) {
                return FormatNumber(value, pattern);
            } else {
                return value.ToString(pattern);
            }
        },
        m_value);
}

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
    std::string result;
    std::string_view rest = format;
    for (std::size_t brace = rest.find_first_of("{}"); brace != rest.npos; brace = rest.find_first_of("{}")) {
        result += rest.substr(0, brace);
        rest.remove_prefix(brace);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            result += rest.front();
            rest.remove_prefix(2);
            continue;
        }
        const std::size_t close = rest.find('}');
        // A lone closing brace is found at 0; an item left open finds none.
        if (close == 0 || close == rest.npos) {
            throw FormatError(format);
        }
        result += FormatItem(format, rest.substr(1, close - 1), args);
        rest.remove_prefix(close + 1);
    }
    return result.append(rest);
}

// The pattern must not be empty. The literal is a view into the caller's text, so shortening
// `pattern` leaves it valid.
std::optional<std::string_view> PopPatternLiteral(std::string_view& pattern) {
    const char first = pattern.front();
    if (first != '\\' && first != '\'' && first != '"') {
        return std::nullopt;
    }
    const std::size_t last = first == '\\' ? 1 : pattern.find(first, 1);
    if (last >= pattern.size()) {
        throw FormatError(pattern);
    }
    const std::string_view literal = pattern.substr(1, first == '\\' ? 1 : last - 1);
    pattern.remove_prefix(last + 1);
    return literal;
}

} // namespace Tovemark::Engine
