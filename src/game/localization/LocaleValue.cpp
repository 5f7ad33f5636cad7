/*
 * Splits the inside of a placeholder into key, default and format, guesses from the format's
 * letters which kind of value it expects, and later writes an argument in that format. The
 * constructor eats its input from the front, so `score=10:0.0` yields the key `score`, the default
 * `10` and the format `0.0`, which makes it Real. Resolve relies on the type being other than Text
 * only when a format exists, and so reads m_Format without testing it.
 */
#include "game/localization/LocaleValue.h"

#include "engine/core/Math.h"
#include "engine/core/Text.h"

namespace Tovemark::Games::Localization {
namespace {

using Kind = LocaleValue::Kind;

std::string PopUntil(std::string_view& text, std::string_view ends) {
    // With no end character left, find_first_of gives npos and substr takes the whole rest. The
    // end character itself stays in the text, because PopSection tests it next.
    const std::string_view run = text.substr(0, text.find_first_of(ends));
    text.remove_prefix(run.size());
    return std::string(run);
}

/// What follows `mark` up to the next colon, when the text starts with the mark and something does.
std::optional<std::string> PopSection(std::string_view& text, char mark) {
    if (text.size() < 2 || text[0] != mark || text[1] == ':') {
        return std::nullopt;
    }
    text.remove_prefix(1);
    return PopUntil(text, ":");
}

Kind InferKind(std::string_view format) {
    const auto has = [&](std::string_view letters) { return format.find_first_of(letters) != format.npos; };
    // The order decides mixed formats: number signs win over date letters, and date letters over
    // hours, minutes and seconds, so `yyyy HH` is a Date and `HH` alone a Span.
    if (has("#0%eE")) {
        return has(".") ? Kind::Real : Kind::Integer;
    }
    if (has("yMdtxzgK")) {
        return Kind::Date;
    }
    return has("hHmsfF") ? Kind::Span : Kind::Text;
}

FormatArg Parse(Kind kind, const std::string& text) {
    const auto require = [&](const auto& parsed) { return parsed ? FormatArg(*parsed) : throw FormatError(text); };
    switch (kind) {
    case Kind::Real: return require(ParseNumber<double>(text));
    case Kind::Integer: return require(ParseNumber<int>(text));
    case Kind::Span: return require(TimeSpan::Parse(text));
    case Kind::Date: return require(DateTime::Parse(text));
    default: return text;
    }
}

} // namespace

LocaleValue::LocaleValue(std::string_view input) {
    constexpr std::string_view MARKS = "=^:";
    const std::size_t start = input.find_first_not_of(MARKS);
    if (start == input.npos) {
        throw std::invalid_argument("Invalid input string format");
    }
    input.remove_prefix(start);
    m_Key = PopUntil(input, MARKS);
    m_DefaultValue = PopSection(input, '=');
    m_Format = PopSection(input, ':');
    m_Type = InferKind(m_Format.value_or(""));
}

std::string LocaleValue::Resolve(const FormatArg& value) const {
    if (value.IsNone()) {
        return ToString();
    }
    if (m_Type == Kind::Text) {
        return value.ToString();
    }
    const bool takesNumber = m_Type == Kind::Real || m_Type == Kind::Integer;
    const auto write = [&]<class T>(const T& held) {
        if constexpr (std::same_as<T, std::string>) {
            return Parse(m_Type, held).ToString(*m_Format);
        } else if constexpr (std::same_as<T, FormatArg::Word>) {
            return held.text;
        } else if constexpr (std::floating_point<T>) {
            // An Integer format gets a rounded number, so 2.7 is written as 3.
            const FormatArg number = m_Type == Kind::Integer ? FormatArg(RoundToInt(held)) : value;
            return takesNumber ? number.ToString(*m_Format) : value.ToString();
        } else {
            // True for an integer under a number format and for a non-number under a date or span
            // format; a mismatch drops the format and writes the value plainly.
            return takesNumber == std::integral<T> ? value.ToString(*m_Format) : value.ToString();
        }
    };
    return std::visit(write, value.Get());
}

} // namespace Tovemark::Games::Localization
