#pragma once

#include "engine/core/DateTime.h"
#include "game/localization/Locale.h"

// Elapsed times in words: "2 days 3 hours". A year is 365 days and a month 30. Main thread.
namespace Tovemark::Games::Localization::TimeSpanExtensions {

NAMED_FLAGS(TimeUnit, int, None = 0, Year = 1, Month = 2, Week = 4, Day = 8, Hour = 16, Minute = 32, Second = 64);

/// A negative span reads like the positive one.
std::string ToLocalizedRelativeTimeString(TimeSpan timeSpan, int maxUnits, bool showWeeks);
/// The largest unit that the span fills, and those after it up to `maxUnits` in all.
TimeUnit GetUnitForTimeSpan(TimeSpan timeSpan, int maxUnits, bool showWeeks);
std::int64_t CreateCacheKey(TimeSpan timeSpan, TimeUnit units);
void AppendUnit(std::string& text, int value, const RelativeTimeUnit& unit);
/// Forgets the texts made so far.
void Invalidate();

} // namespace Tovemark::Games::Localization::TimeSpanExtensions
