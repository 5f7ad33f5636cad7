#include "engine/core/DateTime.h"

#include "engine/core/Format.h"
#include "engine/core/Text.h"

#include <array>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fmt/core.h>

namespace Tovemark::Engine {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t DAYS_BEFORE_1970 = DateTime::UNIX_EPOCH / TimeSpan::DAY;
constexpr std::array MONTHS{"January", "February", "March",     "April",   "May",      "June",
                            "July",    "August",   "September", "October", "November", "December"};
constexpr std::array WEEKDAYS{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

std::string Padded(std::int64_t value, std::size_t width) {
    return fmt::format("{:0{}}", value, width);
}

std::string Named(std::string_view name, std::size_t count) {
    return std::string(count == 3 ? name.substr(0, 3) : name);
}

/// Copies the pattern's literals, and replaces each run of one character by `field(character, count)`.
template <class Field> std::string Expand(std::string_view pattern, Field field) {
    std::string result;
    while (!pattern.empty()) {
        if (pattern.front() == '%') {
            pattern.remove_prefix(1);
        } else if (const std::optional<std::string_view> literal = PopPatternLiteral(pattern)) {
            result += *literal;
        } else {
            const std::size_t count = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
            result += field(pattern.front(), count);
            pattern.remove_prefix(count);
        }
    }
    return result;
}

std::optional<std::string> ClockField(TimeSpan time, char letter, std::size_t count) {
    switch (letter) {
    case 'm': return Padded(time.Minutes(), count);
    case 's': return Padded(time.Seconds(), count);
    case 'f': return Padded(time.ticks % TimeSpan::SECOND, 7).substr(0, count);
    default: return std::nullopt;
    }
}

std::optional<TimeSpan> ParseClock(std::string_view text) {
    const std::vector<std::string> fields = Split(text, ':');
    if (fields.size() != 2 && fields.size() != 3) {
        return std::nullopt;
    }
    const unsigned hours = ParseNumber<unsigned>(fields[0]).value_or(24);
    const unsigned minutes = ParseNumber<unsigned>(fields[1]).value_or(60);
    const double seconds = fields.size() == 3 ? ParseNumber<double>(fields[2]).value_or(60) : 0;
    const bool valid = hours < 24 && minutes < 60 && seconds >= 0 && seconds < 60;
    return valid ? std::optional(TimeSpan::FromSeconds(hours * 3600 + minutes * 60 + seconds)) : std::nullopt;
}

chrono::year_month_day CalendarDay(int year, int month, int day) {
    return chrono::year(year) / month / day;
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return {std::llround(seconds * SECOND)};
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    constexpr unsigned MAX_DAYS = 10'000'000;
    text = Trim(text);
    const int sign = text.starts_with('-') ? -1 : 1;
    text.remove_prefix(sign < 0 ? 1 : 0);

    const std::size_t colon = text.find(':');
    const std::size_t dot = text.find('.');
    std::optional<unsigned> days = 0;
    std::optional<TimeSpan> clock = TimeSpan{};
    if (colon == text.npos) {
        days = ParseNumber<unsigned>(text);
    } else if (dot < colon) {
        days = ParseNumber<unsigned>(text.substr(0, dot));
        clock = ParseClock(text.substr(dot + 1));
    } else {
        clock = ParseClock(text);
    }
    if (!days || *days > MAX_DAYS || !clock) {
        return std::nullopt;
    }
    return TimeSpan{sign * (*days * DAY + clock->ticks)};
}

std::string TimeSpan::ToString(std::string_view pattern) const {
    const TimeSpan length{std::abs(ticks)};
    if (pattern.empty() || pattern == "c") {
        return (ticks < 0 ? "-" : "") + (length.Days() != 0 ? ToString("d\\.") : "") + ToString("hh\\:mm\\:ss") +
               (ticks % SECOND != 0 ? ToString("\\.fffffff") : "");
    }
    return Expand(pattern, [&](char letter, std::size_t count) {
        if (letter == 'd' || letter == 'h') {
            return Padded(letter == 'd' ? length.Days() : length.Hours(), count);
        }
        if (const std::optional<std::string> field = ClockField(length, letter, count)) {
            return *field;
        }
        throw FormatError(pattern);
    });
}

DateTime DateTime::FromCalendar(int year, int month, int day, int hour, int minute, int second) {
    const std::int64_t days = chrono::sys_days(CalendarDay(year, month, day)).time_since_epoch().count();
    return {UNIX_EPOCH + days * TimeSpan::DAY + (hour * 3600 + minute * 60 + second) * TimeSpan::SECOND};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    text = Trim(text);
    text.remove_suffix(text.ends_with('Z') ? 1 : 0);
    const std::size_t gap = text.find_first_of(" T");
    const std::optional<TimeSpan> clock = gap == text.npos ? TimeSpan{} : ParseClock(text.substr(gap + 1));
    const bool yearFirst = !Contains(text, "/");
    const std::vector<std::string> fields = Split(text.substr(0, gap), yearFirst ? '-' : '/');
    if (!clock || fields.size() != 3) {
        return std::nullopt;
    }
    const int year = ParseNumber<int>(fields[yearFirst ? 0 : 2]).value_or(0);
    const int month = ParseNumber<std::uint8_t>(fields[yearFirst ? 1 : 0]).value_or(0);
    const int day = ParseNumber<std::uint8_t>(fields[yearFirst ? 2 : 1]).value_or(0);
    const bool valid = year >= 1 && year <= 9999 && CalendarDay(year, month, day).ok();
    return valid ? std::optional(FromCalendar(year, month, day) + *clock) : std::nullopt;
}

DateTime DateTime::ToLocal() const {
    const std::time_t seconds = UnixMs() / 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    return {std::clamp(ticks + local.tm_gmtoff * TimeSpan::SECOND, std::int64_t{0}, MAX_TICKS)};
}

std::string DateTime::ToIso8601() const {
    std::string fraction = ToString(".fffffff");
    fraction.erase(fraction.find_last_not_of(".0") + 1);
    return ToString("yyyy-MM-ddTHH:mm:ss") + fraction + (*this == Min() ? "" : "Z");
}

std::string DateTime::ToString(std::string_view pattern) const {
    const DateTime moment{std::clamp(ticks, std::int64_t{0}, MAX_TICKS)};
    const chrono::sys_days days{chrono::days(moment.ticks / TimeSpan::DAY - DAYS_BEFORE_1970)};
    const chrono::year_month_day date(days);
    const int year = static_cast<int>(date.year());
    const auto month = static_cast<unsigned>(date.month());
    const TimeSpan clock = moment.TimeOfDay();

    return Expand(pattern.empty() ? "MM/dd/yyyy HH:mm:ss" : pattern, [&](char letter, std::size_t count) {
        switch (letter) {
        case 'y': return Padded(count <= 2 ? year % 100 : year, count);
        case 'M': return count <= 2 ? Padded(month, count) : Named(MONTHS[month - 1], count);
        case 'd':
            return count <= 2 ? Padded(static_cast<unsigned>(date.day()), count)
                              : Named(WEEKDAYS[chrono::weekday(days).c_encoding()], count);
        case 'H': return Padded(clock.Hours(), count);
        case 'h': return Padded((clock.Hours() + 11) % 12 + 1, count);
        case 't': return std::string(clock.Hours() < 12 ? "AM" : "PM").substr(0, count);
        default: return ClockField(clock, letter, count).value_or(std::string(count, letter));
        }
    });
}

} // namespace Tovemark::Engine
