#pragma once
// A calendar timestamp as the game's rules use it (daily rewards, timers, save stamps).
#include <compare>
#include <cstdint>
#include <string>

namespace platform {

/// What a DateTime's fields mean: wall time somewhere (Local), UTC, or not said (values built from
/// literals, durations counted from MinValue()).
enum class DateTimeKind : std::uint8_t { Unspecified, Utc, Local };

enum class DayOfWeek : std::uint8_t { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// An immutable value: 100-nanosecond ticks since 0001-01-01T00:00:00 in the proleptic Gregorian
/// calendar, the kind of time it is, and the UTC offset (minutes east) of the local time it was taken
/// in. The range is 0001-01-01T00:00:00 to 9999-12-31T23:59:59.9999999; constructors and arithmetic
/// clamp into it instead of failing, so a bad number from a save file gives an odd date, never a crash.
///
/// Comparisons and differences look at the ticks only, like the wall-clock readings they are: compare
/// values of one kind, or convert with ToUniversalTime() first.
class DateTime {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;
    /// 1970-01-01T00:00:00, where the system clock counts from.
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    /// MinValue(), unspecified.
    constexpr DateTime() = default;
    /// Midnight of the given day. Out-of-range fields clamp: year to 1..9999, month to 1..12, day to the
    /// month's length.
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    /// Hour 0..23, minute and second 0..59, millisecond 0..999; out-of-range fields clamp like the date's.
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified, int utcOffsetMinutes = 0);

    /// `ticks` clamps to 0..kMaxTicks.
    static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified,
                              int utcOffsetMinutes = 0);
    static constexpr DateTime MinValue() { return {}; }
    static DateTime MaxValue() { return FromTicks(kMaxTicks); }

    std::int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    /// Minutes east of UTC of the local time this was taken in; 0 for Utc and Unspecified values.
    int UtcOffsetMinutes() const { return utcOffsetMinutes_; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    platform::DayOfWeek DayOfWeek() const;
    /// 1..366.
    int DayOfYear() const;

    /// Midnight of the same day, same kind and offset.
    DateTime Date() const;

    /// Fractions are kept to the nearest tick; NaN adds nothing; results clamp to the range.
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;

    /// Seconds from `earlier` to this; negative when `earlier` is later.
    double SecondsSince(const DateTime& earlier) const;
    /// Whole days from `earlier` to this, cut toward zero (23 h is 0 days). For calendar days between two
    /// dates use `a.Date().WholeDaysSince(b.Date())`.
    std::int64_t WholeDaysSince(const DateTime& earlier) const;

    /// Local values shifted by their offset into UTC; the others keep their ticks and become Utc.
    DateTime ToUniversalTime() const;

    /// "YYYY-MM-DDTHH:MM:SS.mmm", plus "Z" for Utc and "+HH:MM"/"-HH:MM" for Local; for logs and tests.
    std::string ToIsoString() const;

    bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

private:
    DateTime(std::int64_t ticks, DateTimeKind kind, int utcOffsetMinutes);

    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
    int utcOffsetMinutes_ = 0;
};

}  // namespace platform
