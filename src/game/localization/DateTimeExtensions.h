/*
 * Formats a date and time, a date or a time with the current locale's pattern, falling back to
 * fixed patterns while no locale is set.
 */
#pragma once

#include "game/localization/LocalizationManager.h"

// A moment in the current locale's patterns.
namespace Tovemark::Games::Localization::inline DateTimeExtensions {

inline std::string ToLocalizedString(DateTime dateTime) {
    const Ref<Locale> locale = LocalizationManager::CurrentLocale();
    // The fallback equals what a locale with default patterns and a blank between them would give.
    return dateTime.ToString(locale ? locale->DateTimeFormat() : "MM/dd/yyyy HH:mm");
}

inline std::string ToLocalizedDateString(DateTime dateTime) {
    const Ref<Locale> locale = LocalizationManager::CurrentLocale();
    return dateTime.ToString(locale ? locale->DateFormat() : Locale::DEFAULT_DATE_FORMAT);
}

inline std::string ToLocalizedTimeString(DateTime dateTime) {
    const Ref<Locale> locale = LocalizationManager::CurrentLocale();
    return dateTime.ToString(locale ? locale->TimeFormat() : Locale::DEFAULT_TIME_FORMAT);
}

} // namespace Tovemark::Games::Localization::inline DateTimeExtensions
