#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"
#include "engine/core/HeapBytes.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace Tovemark::Engine {

class FormatError : public std::runtime_error {
public:
    explicit FormatError(std::string_view format)
        : runtime_error("Malformed format \"" + std::string(format) + "\".") {}
};

/// One argument of a composite format. A character becomes text at once; a boolean or a named enumeration becomes a
/// Word, which shows as that text whatever the pattern, as no pattern is made for it.
class FormatArg {
public:
    /// "True", "False", or the name of an enumeration's member.
    struct Word {
        std::string text;

        std::string ToString(std::string_view /*pattern*/ = {}) const { return text; }
        std::size_t HeapBytes() const { return Engine::HeapBytes(text); }
        bool operator==(const Word&) const = default;
    };
    using Value = std::variant<std::monostate, std::int64_t, float, double, std::string, TimeSpan, DateTime, Word>;

    FormatArg() = default;
    FormatArg(std::nullptr_t) {}
    FormatArg(std::same_as<bool> auto value) : m_value(Word{value ? "True" : "False"}) {}
    FormatArg(char value) : m_value(std::string(1, value)) {}
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    FormatArg(T value) : m_value(static_cast<std::int64_t>(value)) {}
    FormatArg(float value) : m_value(value) {}
    FormatArg(double value) : m_value(value) {}
    FormatArg(const char* value) : m_value(std::string(value)) {}
    FormatArg(std::string_view value) : m_value(std::string(value)) {}
    FormatArg(std::string value) : m_value(std::move(value)) {}
    FormatArg(TimeSpan value) : m_value(value) {}
    FormatArg(DateTime value) : m_value(value) {}
    FormatArg(NamedEnum auto value) : m_value(Word{EnumName(value)}) {}

    const Value& Get() const { return m_value; }
    bool IsNone() const { return m_value.index() == 0; }
    std::size_t HeapBytes() const { return Engine::HeapBytes(m_value); }

    /// Numbers take D, X, F, N, P, E or G with a digit count, or a picture made of 0 # . , % and e; texts ignore the
    /// pattern. Without one a real number gets its shortest exact form. Throws FormatError.
    std::string ToString(std::string_view pattern = {}) const;

    bool operator==(const FormatArg&) const = default;

private:
    Value m_value;
};

/// Replaces each {index[,width][:pattern]}; "{{" and "}}" are literal braces. Throws FormatError.
std::string FormatList(std::string_view format, std::span<const FormatArg> args);

template <class... Args> std::string Format(std::string_view format, const Args&... args) {
    return FormatList(format, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

/// Takes a backslash escape or a quoted run off the front of a number or time pattern, if one stands there.
std::optional<std::string_view> PopPatternLiteral(std::string_view& pattern);

} // namespace Tovemark::Engine
