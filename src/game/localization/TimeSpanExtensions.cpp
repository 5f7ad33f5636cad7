/*
 * Writes a time span as counted units in the current language, for example 26 hours as `1 day 2
 * hours` when two units are allowed. The units are chosen first, then packed with their counts
 * into a cache key, and only a miss builds the text. Signs are dropped, so a span and its negative
 * read the same. The cache does not record the locale, so Invalidate must run whenever that
 * changes.
 */
#include "game/localization/TimeSpanExtensions.h"

#include "game/localization/LocalizationManager.h"

namespace Tovemark::Games::Localization::TimeSpanExtensions {
namespace {

struct UnitInfo {
    TimeUnit unit;
    std::int64_t ticks;
    int keyShift;
    const RelativeTimeUnit& (RelativeTimeUnits::*names)() const;
};

// Must run from largest to smallest, since the loops take out larger units first. The shifts leave
// room for each count: 6 bits for seconds and minutes, 5 for hours and days, 3 for weeks, 4 for
// months, and the bits from 29 up to 57 for years.
constexpr std::array UNITS{
    UnitInfo{TimeUnit::Year, 365 * TimeSpan::DAY, 29, &RelativeTimeUnits::Year},
    UnitInfo{TimeUnit::Month, 30 * TimeSpan::DAY, 25, &RelativeTimeUnits::Month},
    UnitInfo{TimeUnit::Week, 7 * TimeSpan::DAY, 22, &RelativeTimeUnits::Week},
    UnitInfo{TimeUnit::Day, TimeSpan::DAY, 17, &RelativeTimeUnits::Day},
    UnitInfo{TimeUnit::Hour, TimeSpan::HOUR, 12, &RelativeTimeUnits::Hour},
    UnitInfo{TimeUnit::Minute, TimeSpan::MINUTE, 6, &RelativeTimeUnits::Minute},
    UnitInfo{TimeUnit::Second, TimeSpan::SECOND, 0, &RelativeTimeUnits::Second},
};
constexpr int UNITS_KEY_SHIFT = 57;

std::unordered_map<std::int64_t, std::string> s_relativeTimeCache;

/// How many of the unit are left once the larger units have been taken out.
int CountOf(TimeSpan span, TimeUnit unit, bool takeOutWeeks) {
    std::int64_t rest = std::abs(span.ticks);
    for (const UnitInfo& info : UNITS) {
        if (info.unit == unit) {
            return static_cast<int>(rest / info.ticks);
        }
        // For 45 days, one month leaves 15; with weeks taken out that is 2 weeks and 1 day,
        // without them 15 days.
        if (info.unit != TimeUnit::Week || takeOutWeeks) {
            rest %= info.ticks;
        }
    }
    return 0;
}

} // namespace

std::string ToLocalizedRelativeTimeString(TimeSpan timeSpan, int maxUnits, bool showWeeks) {
    const TimeUnit units = GetUnitForTimeSpan(timeSpan, maxUnits, showWeeks);
    const std::int64_t key = CreateCacheKey(timeSpan, units);
    if (const auto cached = s_relativeTimeCache.find(key); cached != s_relativeTimeCache.end()) {
        return cached->second;
    }
    const RelativeTimeUnits& names = LocalizationManager::CurrentLocale()->TimeUnits();
    std::string text;
    for (const UnitInfo& info : UNITS) {
        if (HasFlag(units, info.unit)) {
            AppendUnit(text, CountOf(timeSpan, info.unit, showWeeks), (names.*info.names)());
        }
    }
    return s_relativeTimeCache[key] = text;
}

TimeUnit GetUnitForTimeSpan(TimeSpan timeSpan, int maxUnits, bool showWeeks) {
    TimeUnit units = TimeUnit::None;
    int left = std::max(maxUnits, 1);
    for (const UnitInfo& info : UNITS) {
        // Once one unit is reached all smaller ones count as reached, so exactly one day with two
        // units includes 0 hours. Seconds always qualify, which gives an empty span a text too.
        const bool reached =
            units != TimeUnit::None || std::abs(timeSpan.ticks) >= info.ticks || info.unit == TimeUnit::Second;
        if (reached && left > 0 && (showWeeks || info.unit != TimeUnit::Week)) {
            units |= info.unit;
            --left;
        }
    }
    return units;
}

std::int64_t CreateCacheKey(TimeSpan timeSpan, TimeUnit units) {
    std::uint64_t key = static_cast<std::uint64_t>(units) << UNITS_KEY_SHIFT;
    for (const UnitInfo& info : UNITS) {
        if (HasFlag(units, info.unit)) {
            // Days are counted without taking out weeks, at most 29, which fits their 5 bits.
            // Units that are not shown stay out of the key, so spans differing only in those share
            // one text.
            key |= static_cast<std::uint64_t>(CountOf(timeSpan, info.unit, false)) << info.keyShift;
        }
    }
    return static_cast<std::int64_t>(key);
}

void AppendUnit(std::string& text, int value, const RelativeTimeUnit& unit) {
    const Ref<Locale> locale = LocalizationManager::CurrentLocale();
    // Units are always separated by a space; compact spacing only removes the one between number
    // and name, as in `2h 5m` against `2 h 5 m`.
    text += Format("{0}{1}{2}{3}", text.empty() ? "" : " ", value, locale->CompactDateSpacing() ? "" : " ",
                   Pluralize(locale->PluralMode(), value, unit.Singular(), unit.Plural()));
}

void Invalidate() {
    s_relativeTimeCache.clear();
}

} // namespace Tovemark::Games::Localization::TimeSpanExtensions
