#pragma once

#include <charconv>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Text helpers. Strings are UTF-8; letter case is ASCII only, and nothing depends on the process's C locale.
namespace Tovemark::Engine {

std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool Contains(std::string_view text, std::string_view part);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Empty pieces are kept, so the result is never empty.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);

/// Takes the first code point off a non-empty text. A malformed sequence gives U+FFFD and loses one byte.
char32_t PopCodePoint(std::string_view& text);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
std::u16string ToUtf16(std::string_view text);

/// The whole text, blanks around it aside, as a decimal number; nothing when it is not one or does not fit.
template <class T> std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

} // namespace Tovemark::Engine
