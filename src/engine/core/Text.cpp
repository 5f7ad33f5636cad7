/*
 * Trims, compares, splits and joins text, and converts between UTF-8, code points and UTF-16.
 * Decoding goes through PopCodePoint, which measures a sequence by its lead byte and leaves the
 * checking to DecodeSequence. DecodeUtf8 repeats that until the text is used up, and ToUtf16
 * builds on its result, so malformed input reaches both as replacement marks.
 */
#include "engine/core/Text.h"

#include <algorithm>
#include <array>
#include <bit>

namespace Tovemark::Engine {
namespace {

constexpr char32_t REPLACEMENT_MARK = 0xFFFD;

// Bytes of multi-byte UTF-8 sequences lie outside A to Z and pass through unchanged.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Expects `length` to be the number of leading one bits in the first byte. Gives nothing for 0
// (ASCII), 1 (a stray continuation byte), more than 4, or a sequence that the text cuts short.
std::optional<char32_t> DecodeSequence(std::string_view text, std::size_t length) {
    // The lowest code that needs each length, indexed by length. It rejects overlong forms: the
    // bytes C0 80 decode to 0, which is below 0x80.
    static constexpr std::array<char32_t, 5> SMALLEST{0, 0, 0x80, 0x800, 0x10000};
    if (length < 2 || length > 4 || length > text.size()) {
        return std::nullopt;
    }
    // The mask keeps the payload bits of the lead byte, 0x0F for length 3. The bytes E2 82 AC give
    // 0x2, then 0x82, then 0x20AC.
    char32_t code = static_cast<unsigned char>(text[0]) & (0x7FU >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) {
            return std::nullopt;
        }
        code = code << 6 | (byte & 0x3F);
    }
    // The range D800 to DFFF is reserved for UTF-16 surrogates and is no character in UTF-8.
    const bool valid = code >= SMALLEST[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    return valid ? std::optional(code) : std::nullopt;
}

} // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(BLANKS);
    return first == text.npos ? text.substr(0, 0) : text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` is found at 0 without end, so it must stop the loop; the text then comes
    // back unchanged. Inserted text goes straight to the result and is not searched again.
    for (std::size_t at = text.find(from); !from.empty() && at != text.npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t at = text.find(separator); at != text.npos; at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string result;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece that equals the first still gets its
        // separator.
        result.append(&piece == pieces.data() ? "" : separator).append(piece);
    }
    return result;
}

char32_t PopCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    const std::optional<char32_t> code = DecodeSequence(text, length);
    // ASCII has length 0 and decodes to nothing here, so it also takes the one-byte path; the next
    // line then returns the byte itself.
    text.remove_prefix(code ? length : 1);
    return length == 0 ? lead : code.value_or(REPLACEMENT_MARK);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string result;
    while (!text.empty()) {
        result += PopCodePoint(text);
    }
    return result;
}

std::string EncodeUtf8(std::u32string_view text) {
    static constexpr std::array<char32_t, 4> LEAD{0, 0xC0, 0xE0, 0xF0};
    std::string result;
    for (const char32_t code : text) {
        // The number of continuation bytes. 0x20AC passes two of the tests, so the lead is 0xE0 |
        // 0x2 = E2, followed by 82 and AC.
        int trailing = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        result += static_cast<char>(LEAD[trailing] | code >> (6 * trailing));
        while (trailing-- > 0) {
            result += static_cast<char>(0x80 | (code >> (6 * trailing) & 0x3F));
        }
    }
    return result;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string result;
    for (const char32_t code : DecodeUtf8(text)) {
        if (code < 0x10000) {
            result += static_cast<char16_t>(code);
        } else {
            // A surrogate pair: 0x1F600 less 0x10000 is 0xF600, whose upper bits 0x3D give D83D.
            // The subtraction leaves the low ten bits alone, so the second half takes 0x200
            // directly from the code and gives DE00.
            result += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            result += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        }
    }
    return result;
}

} // namespace Tovemark::Engine
