/*
 * Converts names between the two spellings and remembers every answer, so a repeated name costs
 * one map lookup. Both public functions go through the same cache template, each with its own
 * converter.
 */
#include "game/model/StringExtensions.h"

#include "engine/core/Text.h"

namespace Tovemark::Games::Brantlow::ORM::inline StringExtensions {
namespace {

template <std::string (*Convert)(std::string_view)> const std::string& Cached(std::string_view text) {
    // Each converter instantiates its own map, so the two directions never mix. Map nodes don't
    // move, so returned references survive later insertions.
    static std::map<std::string, std::string, std::less<>> results;
    const auto known = results.find(text);
    return (known != results.end() ? known : results.emplace(text, Convert(text)).first)->second;
}

std::string ToKebab(std::string_view text) {
    std::string result;
    for (const char letter : text) {
        // The first letter gets no hyphen, as the result is still empty.
        if (!result.empty() && letter >= 'A' && letter <= 'Z') {
            result += '-';
        }
        result += letter;
    }
    return ToLower(result);
}

std::string ToPascal(std::string_view text) {
    std::string result;
    for (const std::string& part : Split(text, '-')) {
        result += ToUpper(part.substr(0, 1)) + part.substr(1);
    }
    return result;
}

} // namespace

const std::string& PascalToKebabCase(std::string_view text) {
    return Cached<ToKebab>(text);
}

const std::string& KebabToPascalCase(std::string_view text) {
    return Cached<ToPascal>(text);
}

} // namespace Tovemark::Games::Brantlow::ORM::inline StringExtensions
