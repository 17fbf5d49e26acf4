/*
 * Converts between calendar fields and a single tick count, and does the date arithmetic on that
 * count. Fields are clamped, turned into a day number and scaled to ticks; the accessors divide
 * the ticks back down, going through CivilFromDays for year, month and day. Constructors taking
 * values, and the arithmetic, end in one private constructor that enforces the range, so the
 * divisions can rely on ticks never being negative.
 */
#include "platform/system/date_time.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

/// Offsets beyond a day cannot come from any real zone and would break the "+HH:MM" form.
constexpr int kMaxOffsetMinutes = 24 * 60 - 1;

struct CivilDate {
    int year = 1;
    int month = 1;
    int day = 1;
};

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// `month` must already be 1..12, since it indexes the table directly.
int DaysInMonth(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// The two conversions below follow Howard Hinnant's public-domain days_from_civil / civil_from_days,
// shifted so that day 0 is 0001-01-01. Years count from March so that the leap day ends the year, and
// 400-year eras repeat exactly; all values here are positive, so plain division is floor division.
constexpr std::int64_t kDaysFromMarchZeroToJanuaryOne = 306;  // 0000-03-01 .. 0001-01-01

// Expects valid fields. January and February count as months 10 and 11 of the previous year, and
// (153 * m + 2) / 5 gives the days before month m: 0 for March, 31 for April, 61 for May. For
// 0001-01-01, y is 0 and dayOfYear is 306, so the result is 0.
std::int64_t DaysFromCivil(int year, int month, int day) {
    const int y = year - (month <= 2 ? 1 : 0);
    const int era = y / 400;
    const int yearOfEra = y - era * 400;
    const int dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return std::int64_t{era} * 146097 + dayOfEra - kDaysFromMarchZeroToJanuaryOne;
}

// Inverse of DaysFromCivil for days from 0 up. Day 0 gives z = 306, yearOfEra 0 and monthFromMarch
// 10, hence January 1; the final +1 for January and February makes the year 1.
CivilDate CivilFromDays(std::int64_t days) {
    const std::int64_t z = days + kDaysFromMarchZeroToJanuaryOne;
    const std::int64_t era = z / 146097;
    const int dayOfEra = static_cast<int>(z - era * 146097);
    // Removes the leap days before dividing by 365. On the era's last day, 146096, this is (146096
    // - 100 + 4 - 1) / 365 = 399; without the last term it would reach 400.
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int monthFromMarch = (5 * dayOfYear + 2) / 153;
    CivilDate date;
    date.day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
    date.month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
    date.year = static_cast<int>(era * 400) + yearOfEra + (date.month <= 2 ? 1 : 0);
    return date;
}

std::int64_t ClampTicks(std::int64_t ticks) { return std::clamp<std::int64_t>(ticks, 0, DateTime::kMaxTicks); }

std::int64_t TicksFromFields(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    year = std::clamp(year, 1, 9999);
    month = std::clamp(month, 1, 12);
    // Needs the clamped year and month: 2023-02-31 becomes 2023-02-28, and month 13 is already 12
    // when the table is read.
    day = std::clamp(day, 1, DaysInMonth(year, month));
    return DaysFromCivil(year, month, day) * DateTime::kTicksPerDay +
           std::clamp(hour, 0, 23) * DateTime::kTicksPerHour + std::clamp(minute, 0, 59) * DateTime::kTicksPerMinute +
           std::clamp(second, 0, 59) * DateTime::kTicksPerSecond +
           std::clamp(millisecond, 0, 999) * DateTime::kTicksPerMillisecond;
}

}  // namespace

// Only Local values keep an offset; for other kinds it is dropped, whatever was passed.
DateTime::DateTime(std::int64_t ticks, DateTimeKind kind, int utcOffsetMinutes)
    : ticks_(ClampTicks(ticks)),
      kind_(kind),
      utcOffsetMinutes_(kind == DateTimeKind::Local
                            ? std::clamp(utcOffsetMinutes, -kMaxOffsetMinutes, kMaxOffsetMinutes)
                            : 0) {}

// No offset can be given here, so even a Local value gets 0.
DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : DateTime(TicksFromFields(year, month, day, 0, 0, 0, 0), kind, 0) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind, int utcOffsetMinutes)
    : DateTime(TicksFromFields(year, month, day, hour, minute, second, millisecond), kind, utcOffsetMinutes) {}

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind, int utcOffsetMinutes) {
    return DateTime(ticks, kind, utcOffsetMinutes);
}

// Year, Month and Day each repeat the whole conversion; code needing all three can call
// CivilFromDays once, as ToIsoString does.
int DateTime::Year() const { return CivilFromDays(ticks_ / kTicksPerDay).year; }
int DateTime::Month() const { return CivilFromDays(ticks_ / kTicksPerDay).month; }
int DateTime::Day() const { return CivilFromDays(ticks_ / kTicksPerDay).day; }
// The remainder strips the larger units and the division drops the smaller ones.
int DateTime::Hour() const { return static_cast<int>(ticks_ % kTicksPerDay / kTicksPerHour); }
int DateTime::Minute() const { return static_cast<int>(ticks_ % kTicksPerHour / kTicksPerMinute); }
int DateTime::Second() const { return static_cast<int>(ticks_ % kTicksPerMinute / kTicksPerSecond); }
int DateTime::Millisecond() const { return static_cast<int>(ticks_ % kTicksPerSecond / kTicksPerMillisecond); }

// The enum starts at Sunday = 0, so adding 1 maps day 0 to Monday. 1970-01-01 is day 719162, and
// 719163 % 7 = 4, Thursday.
platform::DayOfWeek DateTime::DayOfWeek() const {
    // Day 0, 0001-01-01, was a Monday.
    return static_cast<platform::DayOfWeek>((ticks_ / kTicksPerDay + 1) % 7);
}

// Counts from January 1 of the same year, plus 1: March 1 is 60 in a common year and 61 in a leap
// year.
int DateTime::DayOfYear() const {
    const std::int64_t days = ticks_ / kTicksPerDay;
    return static_cast<int>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1)) + 1;
}

DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % kTicksPerDay, kind_, utcOffsetMinutes_); }

DateTime DateTime::AddSeconds(double seconds) const {
    if (std::isnan(seconds)) return *this;
    // Clamped as a double first: the conversion of an out-of-range double to an integer is undefined.
    const double limit = static_cast<double>(kMaxTicks);
    // Both terms stay near 3.16e18 at most, so their sum fits in 64 bits and the constructor can
    // clamp it. Infinity is caught here too. 1.5 seconds adds 15,000,000 ticks.
    const double delta = std::clamp(seconds * static_cast<double>(kTicksPerSecond), -limit, limit);
    return DateTime(ticks_ + std::llround(delta), kind_, utcOffsetMinutes_);
}

DateTime DateTime::AddMinutes(double minutes) const { return AddSeconds(minutes * 60.0); }
DateTime DateTime::AddHours(double hours) const { return AddSeconds(hours * 3600.0); }
DateTime DateTime::AddDays(double days) const { return AddSeconds(days * 86400.0); }

// Subtracts as integers first, because present-day tick counts are too large for a double to hold
// exactly.
double DateTime::SecondsSince(const DateTime& earlier) const {
    return static_cast<double>(ticks_ - earlier.ticks_) / static_cast<double>(kTicksPerSecond);
}

std::int64_t DateTime::WholeDaysSince(const DateTime& earlier) const {
    return (ticks_ - earlier.ticks_) / kTicksPerDay;
}

// The offset is minutes east, so it is subtracted: 02:00 at +180 becomes 23:00 the day before.
DateTime DateTime::ToUniversalTime() const {
    const std::int64_t shift = kind_ == DateTimeKind::Local ? std::int64_t{utcOffsetMinutes_} * kTicksPerMinute : 0;
    return DateTime(ticks_ - shift, DateTimeKind::Utc, 0);
}

std::string DateTime::ToIsoString() const {
    const CivilDate date = CivilFromDays(ticks_ / kTicksPerDay);
    char text[48];
    int length = std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", date.year, date.month, date.day,
                               Hour(), Minute(), Second(), Millisecond());
    if (kind_ == DateTimeKind::Utc) {
        std::snprintf(text + length, sizeof text - static_cast<std::size_t>(length), "Z");
    } else if (kind_ == DateTimeKind::Local) {
        // The sign is printed separately, since -30 / 60 is 0 and would lose it; -30 gives
        // "-00:30". Unspecified values get no suffix.
        const int offset = std::abs(utcOffsetMinutes_);
        std::snprintf(text + length, sizeof text - static_cast<std::size_t>(length), "%c%02d:%02d",
                      utcOffsetMinutes_ < 0 ? '-' : '+', offset / 60, offset % 60);
    }
    return text;
}

}  // namespace platform
