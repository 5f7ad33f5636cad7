/*
 * Turns numbers into text by a pattern, working on decimal digits instead of binary arithmetic.
 * The value's decimal text is split by Decimal into digits and a point. Standard recognises
 * one-letter patterns; FormatDecimal rewrites F, N, P and E as pictures, so they share the path of
 * custom patterns: Picture parses, then Render rounds, pads and groups. G, hexadecimal and
 * non-finite values bypass Render.
 */
#include "engine/core/NumberFormat.h"

#include "engine/core/Format.h"
#include "engine/core/Text.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>

namespace Tovemark::Engine {
namespace {

/// A number as decimal digits: 0.`digits` times ten to the power `point`. Zero has no digits.
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;

    explicit Decimal(std::string_view text) : negative(text.starts_with('-')) {
        text.remove_prefix(negative ? 1 : 0);
        const std::size_t e = text.find('e');
        const std::string_view mantissa = text.substr(0, e);
        digits = ReplaceAll(mantissa, ".", "");
        const std::size_t zeros = std::min(digits.find_first_not_of('0'), digits.size());
        digits.erase(0, zeros);
        // The point counts from the first nonzero digit: "0.05" loses two zeros and has its '.' at
        // 1, so the digits are "5" and the point is 1 - 2 = -1. The unsigned difference may wrap;
        // the cast makes it negative again.
        point = static_cast<int>(std::min(mantissa.find('.'), mantissa.size()) - zeros) +
                (e == text.npos ? 0 : ParseNumber<int>(text.substr(e + 1)).value());
    }

    // Rounds to the first `count` digits. A negative count leaves zero, while a count of 0 can
    // still round up to a new leading 1.
    void KeepDigits(int count) {
        if (count >= std::ssize(digits)) {
            return;
        }
        const bool roundUp = count >= 0 && digits[count] >= '5';
        digits.resize(std::max(count, 0));
        if (!roundUp) {
            return;
        }
        // A carry runs through trailing nines, which can be dropped because Digits fills missing
        // places with 0. 0.996 kept to two digits becomes "99", then "", then "1" with the point
        // moved to 1, which is 1.00.
        digits.erase(digits.find_last_not_of('9') + 1);
        if (digits.empty()) {
            digits = "1";
            ++point;
        } else {
            ++digits.back();
        }
    }

    std::string Digits(int from, int to) const {
        std::string result;
        for (int i = from; i < to; ++i) {
            result += i >= 0 && i < std::ssize(digits) ? digits[i] : '0';
        }
        return result;
    }
};

/// What a pattern such as "#,##0.0# %" asks for.
struct Picture {
    std::string prefix;
    std::string suffix;
    bool hasDigits = false;
    bool grouped = false;
    int wholeDigits = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
    int shift = 0;
    char exponentLetter = 0;
    bool exponentSigned = false;
    int exponentDigits = 0;

    explicit Picture(std::string_view pattern) {
        while (!pattern.empty()) {
            // Text belongs to the prefix until digits have been read; after that, even 0 and # are
            // literal suffix.
            std::string& text = hasDigits ? suffix : prefix;
            if (const std::optional<std::string_view> literal = PopPatternLiteral(pattern)) {
                text += *literal;
            } else if (!hasDigits && Contains("0#.", pattern.substr(0, 1))) {
                PopDigits(pattern);
                PopExponent(pattern);
            } else {
                shift += pattern.front() == '%' ? 2 : 0;
                text += pattern.front();
                pattern.remove_prefix(1);
            }
        }
    }

    void PopDigits(std::string_view& pattern) {
        const std::string_view run = pattern.substr(0, pattern.find_first_not_of("0#.,"));
        const std::string_view whole = run.substr(0, run.find('.'));
        const std::string_view decimals = run.substr(std::min(whole.size() + 1, run.size()));
        hasDigits = true;
        grouped = Contains(whole, ",");
        wholeDigits = static_cast<int>(std::ranges::count(whole, '0'));
        // Without a '0' among the decimals, rfind gives npos and adding 1 wraps to 0. For "0#" the
        // minimum is 1 and the maximum 2.
        minDecimals = static_cast<int>(decimals.rfind('0') + 1);
        maxDecimals = static_cast<int>(decimals.size());
        pattern.remove_prefix(run.size());
    }

    void PopExponent(std::string_view& pattern) {
        const std::size_t zero = pattern.find_first_not_of("+-", 1);
        // At most one sign may precede the zeros. The first test also catches npos, so it must
        // come before the indexing.
        if (zero > 2 || pattern[zero] != '0' || (pattern[0] != 'e' && pattern[0] != 'E')) {
            return;
        }
        const std::size_t end = std::min(pattern.find_first_not_of('0', zero), pattern.size());
        exponentLetter = pattern[0];
        exponentSigned = pattern[1] == '+';
        exponentDigits = static_cast<int>(end - zero);
        pattern.remove_prefix(end);
    }
};

/// Rounds to the picture's mantissa and returns the exponent's text.
std::string TakeExponent(Decimal& number, const Picture& picture) {
    const int whole = std::max(picture.wholeDigits, 1);
    // Rounding comes before the exponent is taken because a carry can raise it: 9.996 under
    // "0.00E+0" rounds to 1 with the point at 2, so the exponent is 1 and the text 1.00E+1.
    number.KeepDigits(whole + picture.maxDecimals);
    const int exponent = number.digits.empty() ? 0 : number.point - whole;
    number.point -= exponent;
    const char* sign = exponent < 0 ? "-" : picture.exponentSigned ? "+" : "";
    return fmt::format("{}{}{:0{}}", picture.exponentLetter, sign, std::abs(exponent), picture.exponentDigits);
}

std::string Render(Decimal number, const Picture& picture) {
    if (!picture.hasDigits) {
        return picture.prefix;
    }
    number.point += picture.shift;
    const std::string exponent = picture.exponentLetter ? TakeExponent(number, picture) : "";
    number.KeepDigits(number.point + picture.maxDecimals);
    // A number rounded away to nothing restarts as plain zero, which drops its minus sign and any
    // point left by the percent shift: -0.001 under "0.00" gives 0.00.
    if (number.digits.empty()) {
        number = Decimal("");
    }

    // Starting left of the first digit supplies leading zeros: 5 under "000" has its point at 1,
    // so positions -2 to 0 give 005.
    std::string whole = number.Digits(std::min(0, number.point - picture.wholeDigits), number.point);
    // Inserting from the right leaves the positions still to come unshifted: 1234567 gets commas
    // at 4, then at 1.
    for (auto at = std::ssize(whole) - 3; picture.grouped && at > 0; at -= 3) {
        whole.insert(at, ",");
    }
    std::string decimals = number.Digits(number.point, number.point + picture.maxDecimals);
    decimals.erase(std::max<std::size_t>(decimals.find_last_not_of('0') + 1, picture.minDecimals));
    return (number.negative ? "-" : "") + picture.prefix + whole + (decimals.empty() ? "" : ".") + decimals + exponent +
           picture.suffix;
}

/// One letter and an optional count, such as "F2".
struct Standard {
    char letter;
    std::optional<std::uint8_t> count;

    static std::optional<Standard> Parse(std::string_view pattern) {
        const char letter = pattern.empty() ? 'G' : ToUpper(pattern).front();
        const auto count = pattern.size() > 1 ? ParseNumber<std::uint8_t>(pattern.substr(1)) : std::nullopt;
        const bool matches = letter >= 'A' && letter <= 'Z' && (pattern.size() <= 1 || count);
        return matches ? std::optional(Standard{letter, count}) : std::nullopt;
    }

    std::string Zeros(std::uint8_t byDefault) const { return std::string(count.value_or(byDefault), '0'); }
};

/// `shortest` is the number's shortest exact decimal text.
std::string FormatDecimal(const std::string& shortest, std::string_view pattern) {
    const std::optional<Standard> standard = Standard::Parse(pattern);
    const Decimal number(shortest);
    switch (standard ? standard->letter : 0) {
    case 0: return Render(number, Picture(pattern));
    case 'G': return ToUpper(shortest);
    case 'F': return Render(number, Picture("0." + standard->Zeros(2)));
    case 'N': return Render(number, Picture("#,##0." + standard->Zeros(2)));
    case 'P': return Render(number, Picture("#,##0." + standard->Zeros(2) + " %"));
    case 'E': return Render(number, Picture("0." + standard->Zeros(6) + pattern.front() + "+000"));
    default: throw FormatError(pattern);
    }
}

template <class T> std::string FormatReal(T value, std::string_view pattern) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "NaN" : value < 0 ? "-Infinity" : "Infinity";
    }
    // Formatting in the value's own type matters: 0.1f gives "0.1", where widening to double first
    // would expose digits beyond float precision.
    return FormatDecimal(fmt::format("{}", value), pattern);
}

} // namespace

std::string FormatNumber(std::int64_t value, std::string_view pattern) {
    const std::optional<Standard> standard = Standard::Parse(pattern);
    if (standard && standard->letter == 'X') {
        // The cast shows negatives in two's complement, so -1 gives sixteen f digits.
        const std::string hex = fmt::format("{:0{}x}", static_cast<std::uint64_t>(value), standard->count.value_or(1));
        return pattern.front() == 'X' ? ToUpper(hex) : hex;
    }
    const bool padded = standard && standard->letter == 'D';
    // D5 becomes the picture "00000", so 42 gives 00042 and -42 gives -00042.
    return FormatDecimal(std::to_string(value), padded ? standard->Zeros(1) : std::string(pattern));
}

std::string FormatNumber(float value, std::string_view pattern) {
    return FormatReal(value, pattern);
}

std::string FormatNumber(double value, std::string_view pattern) {
    return FormatReal(value, pattern);
}

} // namespace Tovemark::Engine
