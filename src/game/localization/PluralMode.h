/*
 * Picks the singular or plural form of a word for a count, by the rule of the given mode.
 */
#pragma once

#include "engine/core/Enum.h"
#include "game/Prelude.h"

namespace Tovemark::Games::Localization {

NAMED_ENUM(PluralMode, int, EnglishLike, FrenchLike, NoPlural);

inline namespace PluralModeExtensions {

// The modes differ at zero: EnglishLike makes 0 plural, FrenchLike singular. Both make -1 plural.
constexpr bool IsPlural(PluralMode mode, int number) {
    switch (mode) {
    case PluralMode::EnglishLike: return number != 1;
    case PluralMode::FrenchLike: return number != 0 && number != 1;
    default: return false;
    }
}

inline std::string Pluralize(PluralMode mode, int number, std::string_view singularForm, std::string_view pluralForm) {
    return std::string(IsPlural(mode, number) ? pluralForm : singularForm);
}

} // namespace PluralModeExtensions
} // namespace Tovemark::Games::Localization
