#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tovemark::Engine {

/// A length of time in ticks of 100 ns.
struct TimeSpan {
    static constexpr std::int64_t MILLISECOND = 10'000;
    static constexpr std::int64_t SECOND = 1000 * MILLISECOND;
    static constexpr std::int64_t MINUTE = 60 * SECOND;
    static constexpr std::int64_t HOUR = 60 * MINUTE;
    static constexpr std::int64_t DAY = 24 * HOUR;

    std::int64_t ticks = 0;

    static constexpr TimeSpan FromMilliseconds(std::int64_t milliseconds) { return {milliseconds * MILLISECOND}; }
    static TimeSpan FromSeconds(double seconds);
    /// Reads "[-]d" or "[-][d.]h:m[:s[.f]]".
    static std::optional<TimeSpan> Parse(std::string_view text);

    constexpr int Days() const { return static_cast<int>(ticks / DAY); }
    constexpr int Hours() const { return static_cast<int>(ticks / HOUR % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / MINUTE % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / SECOND % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks / MILLISECOND % 1000); }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / SECOND; }

    /// Pattern letters are d, h, m, s and f; anything else must be escaped or quoted, or FormatError is thrown.
    /// The default is "[-][d.]hh:mm:ss[.fffffff]".
    std::string ToString(std::string_view pattern = {}) const;

    auto operator<=>(const TimeSpan&) const = default;
};

/// A moment in ticks of 100 ns since the start of year 1; in UTC unless it came from ToLocal.
struct DateTime {
    static constexpr std::int64_t UNIX_EPOCH = 621'355'968'000'000'000;
    static constexpr std::int64_t MAX_TICKS = 3'155'378'975'999'999'999;

    std::int64_t ticks = 0;

    static constexpr DateTime Min() { return {0}; }
    static constexpr DateTime Max() { return {MAX_TICKS}; }
    static constexpr DateTime FromUnixMs(std::int64_t ms) { return {UNIX_EPOCH + ms * TimeSpan::MILLISECOND}; }
    static DateTime FromCalendar(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// Reads "yyyy-MM-dd" or "MM/dd/yyyy", optionally followed by a blank or T and "HH:mm[:ss[.f]][Z]".
    static std::optional<DateTime> Parse(std::string_view text);

    constexpr std::int64_t UnixMs() const { return (ticks - UNIX_EPOCH) / TimeSpan::MILLISECOND; }
    constexpr TimeSpan TimeOfDay() const { return {ticks % TimeSpan::DAY}; }
    DateTime ToLocal() const;

    /// Pattern letters are y, M, d, H, h, m, s, f and t; other characters stand for themselves. Names of months and
    /// days are English. The default is "MM/dd/yyyy HH:mm:ss".
    std::string ToString(std::string_view pattern = {}) const;

    /// Exact to the tick and marked as UTC: "2024-03-05T07:08:09.5Z". Min, which stands for no time, has no zone.
    std::string ToIso8601() const;

    auto operator<=>(const DateTime&) const = default;
    constexpr TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
    constexpr DateTime operator+(TimeSpan span) const { return {ticks + span.ticks}; }
    constexpr DateTime operator-(TimeSpan span) const { return {ticks - span.ticks}; }
};

} // namespace Tovemark::Engine
