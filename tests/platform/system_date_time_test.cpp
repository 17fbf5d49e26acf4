/*
 * Pins down DateTime: conversion between calendar fields and ticks, clamping, arithmetic,
 * comparison, and the offset of local values. Two parameterised suites feed tables of known dates
 * and out-of-range fields through one test body each, while a walk over years 1 to 9999 compares
 * both conversion directions with a plain counter. Expected values rest on ticks of 100 ns counted
 * from midnight on 1 January of year 1, which was a Monday.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/system/date_time.hpp"

namespace platform {
namespace {

constexpr std::int64_t kDay = DateTime::kTicksPerDay;

// One row of the calendar table. The day count starts at 0 and dayOfYear at 1, so 1 January of
// year 1 has 0 and 1.
struct KnownDate {
    int year;
    int month;
    int day;
    std::int64_t daysSinceYearOne;  ///< from an independent calendar implementation
    DayOfWeek weekday;
    int dayOfYear;
};

class SystemDateTimeKnownDateTest : public ::testing::TestWithParam<KnownDate> {};

TEST_P(SystemDateTimeKnownDateTest, FieldsTicksAndWeekdayAgree) {
    const KnownDate& k = GetParam();
    const DateTime date(k.year, k.month, k.day, 13, 4, 5, 678);
    // Hour, minute, second and millisecond all differ, so swapping two of them or using a wrong
    // factor changes the sum.
    EXPECT_EQ(date.Ticks(), k.daysSinceYearOne * kDay + 13 * DateTime::kTicksPerHour + 4 * DateTime::kTicksPerMinute +
                                5 * DateTime::kTicksPerSecond + 678 * DateTime::kTicksPerMillisecond);
    EXPECT_EQ(date.Year(), k.year);
    EXPECT_EQ(date.Month(), k.month);
    EXPECT_EQ(date.Day(), k.day);
    EXPECT_EQ(date.Hour(), 13);
    EXPECT_EQ(date.Minute(), 4);
    EXPECT_EQ(date.Second(), 5);
    EXPECT_EQ(date.Millisecond(), 678);
    EXPECT_EQ(date.DayOfWeek(), k.weekday);
    EXPECT_EQ(date.DayOfYear(), k.dayOfYear);
}

// The rows sit on the corners of the leap rule. 1600 and 2000 have a 29 February, which is day 31
// + 29 = 60; 1900 and 2100 do not, so there 1 March is day 31 + 28 + 1 = 60.
INSTANTIATE_TEST_SUITE_P(SystemCalendar, SystemDateTimeKnownDateTest,
                         ::testing::Values(KnownDate{1, 1, 1, 0, DayOfWeek::Monday, 1},
                                           KnownDate{1600, 2, 29, 584081, DayOfWeek::Tuesday, 60},
                                           KnownDate{1900, 3, 1, 693654, DayOfWeek::Thursday, 60},
                                           KnownDate{1970, 1, 1, 719162, DayOfWeek::Thursday, 1},
                                           KnownDate{2000, 2, 29, 730178, DayOfWeek::Tuesday, 60},
                                           KnownDate{2023, 12, 31, 738884, DayOfWeek::Sunday, 365},
                                           KnownDate{2024, 12, 31, 739250, DayOfWeek::Tuesday, 366},
                                           KnownDate{2100, 3, 1, 766703, DayOfWeek::Monday, 60},
                                           KnownDate{9999, 12, 31, 3652058, DayOfWeek::Friday, 365}));

// Walks every day of the range against a plain day counter, so each month length and leap rule is hit.
TEST(SystemDateTimeTest, EveryDayOfTheRangeFollowsTheGregorianCalendar) {
    auto isLeap = [](int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; };
    const int monthLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    std::int64_t days = 0;
    int failures = 0;
    for (int year = 1; year <= 9999; ++year) {
        int dayOfYear = 1;
        for (int month = 1; month <= 12; ++month) {
            const int length = monthLengths[month - 1] + (month == 2 && isLeap(year) ? 1 : 0);
            // The counters advance together, but days runs on over the whole calendar while
            // dayOfYear restarts with each year.
            for (int day = 1; day <= length; ++day, ++days, ++dayOfYear) {
                const DateTime fromTicks = DateTime::FromTicks(days * kDay);
                // Tests both directions for one day: fields to ticks through the constructor, and
                // ticks to fields through the getters. The enum must number Sunday as 0, and day 0
                // is a Monday, hence the + 1: day 0 gives 1 and day 6 gives 0.
                const bool ok = DateTime(year, month, day).Ticks() == days * kDay && fromTicks.Year() == year &&
                                fromTicks.Month() == month && fromTicks.Day() == day &&
                                fromTicks.DayOfYear() == dayOfYear &&
                                static_cast<int>(fromTicks.DayOfWeek()) == (days + 1) % 7;
                // Every bad day is counted, but only the first five are printed, since one broken
                // rule could fail on millions of days.
                if (!ok && ++failures <= 5) ADD_FAILURE() << year << "-" << month << "-" << day;
            }
        }
    }
    // The walk ends with days at 3652059, the midnight just past the range, so the last valid tick
    // is one less.
    EXPECT_EQ(days * kDay - 1, DateTime::kMaxTicks);
    EXPECT_EQ(failures, 0);
}

TEST(SystemDateTimeTest, RangeEndsAndDefault) {
    EXPECT_EQ(DateTime().Ticks(), 0);
    EXPECT_EQ(DateTime::MinValue(), DateTime(1, 1, 1));
    // The last tick lies 100 ns before midnight. The text cuts it to .999, since rounding up would
    // print a time beyond the range.
    EXPECT_EQ(DateTime::MaxValue().ToIsoString(), "9999-12-31T23:59:59.999");
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::kUnixEpochTicks);
    // Ticks outside the range are pulled to the nearest end, not rejected.
    EXPECT_EQ(DateTime::FromTicks(-5).Ticks(), 0);
    EXPECT_EQ(DateTime::FromTicks(std::numeric_limits<std::int64_t>::max()).Ticks(), DateTime::kMaxTicks);
}

struct ClampCase {
    const char* name;
    int fields[7];         ///< year, month, day, hour, minute, second, millisecond
    const char* expected;  ///< ISO form
};

class SystemDateTimeClampTest : public ::testing::TestWithParam<ClampCase> {};

TEST_P(SystemDateTimeClampTest, OutOfRangeFieldsClamp) {
    const int* f = GetParam().fields;
    EXPECT_EQ(DateTime(f[0], f[1], f[2], f[3], f[4], f[5], f[6]).ToIsoString(), GetParam().expected);
}

// Each field is clamped by itself and nothing carries over: month 13 becomes December of the same
// year, not January of the next. The limit for the day depends on the clamped year and month, so
// 31 February gives 28 in 2023 and 29 in 2024. In the last row hour 25 becomes 23, minute 61
// becomes 59, second -3 becomes 0 and 1500 ms becomes 999.
INSTANTIATE_TEST_SUITE_P(
    SystemFields, SystemDateTimeClampTest,
    ::testing::Values(ClampCase{"Month13", {2023, 13, 5, 0, 0, 0, 0}, "2023-12-05T00:00:00.000"},
                      ClampCase{"Feb31", {2023, 2, 31, 0, 0, 0, 0}, "2023-02-28T00:00:00.000"},
                      ClampCase{"Feb31Leap", {2024, 2, 31, 0, 0, 0, 0}, "2024-02-29T00:00:00.000"},
                      ClampCase{"DayZero", {2023, 4, 0, 0, 0, 0, 0}, "2023-04-01T00:00:00.000"},
                      ClampCase{"YearZero", {0, 1, 1, 0, 0, 0, 0}, "0001-01-01T00:00:00.000"},
                      ClampCase{"Year10000", {10000, 6, 1, 0, 0, 0, 0}, "9999-06-01T00:00:00.000"},
                      ClampCase{"TimeFields", {2023, 1, 1, 25, 61, -3, 1500}, "2023-01-01T23:59:00.999"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SystemDateTimeTest, AdditionCrossesBoundariesAndClamps) {
    const DateTime leapEve(2024, 2, 28, 23, 30, 0);
    EXPECT_EQ(leapEve.AddHours(1).ToIsoString(), "2024-02-29T00:30:00.000");
    EXPECT_EQ(leapEve.AddDays(2).ToIsoString(), "2024-03-01T23:30:00.000");
    EXPECT_EQ(DateTime(2023, 12, 31, 23, 59, 59).AddSeconds(1).ToIsoString(), "2024-01-01T00:00:00.000");
    EXPECT_EQ(DateTime(2024, 1, 1).AddMinutes(-1).ToIsoString(), "2023-12-31T23:59:00.000");
    EXPECT_EQ(DateTime(2024, 1, 1).AddSeconds(0.25).Millisecond(), 250);
    EXPECT_EQ(DateTime(2024, 1, 1).AddSeconds(1e-7).Ticks() - DateTime(2024, 1, 1).Ticks(), 1);
    // Results beyond the range stop at its ends instead of wrapping: 1e12 days is far more than
    // the 3652058 that fit. Minus infinity ends at the minimum, and NaN leaves the date unchanged.
    EXPECT_EQ(DateTime(2024, 1, 1).AddDays(1e12), DateTime::MaxValue());
    EXPECT_EQ(DateTime(2024, 1, 1).AddSeconds(-std::numeric_limits<double>::infinity()), DateTime::MinValue());
    EXPECT_EQ(DateTime(2024, 1, 1).AddSeconds(std::nan("")), DateTime(2024, 1, 1));
}

TEST(SystemDateTimeTest, ArithmeticKeepsKindAndOffset) {
    const DateTime local(2024, 5, 6, 7, 8, 9, 0, DateTimeKind::Local, 120);
    for (const DateTime& d : {local.AddDays(1.5), local.Date()}) {
        EXPECT_EQ(d.Kind(), DateTimeKind::Local);
        EXPECT_EQ(d.UtcOffsetMinutes(), 120);
    }
    // Midnight is taken in local time. This value is 22:00 UTC on 5 May, not the start of a UTC
    // day.
    EXPECT_EQ(local.Date().ToIsoString(), "2024-05-06T00:00:00.000+02:00");
}

TEST(SystemDateTimeTest, DifferencesInSecondsAndWholeDays) {
    const DateTime start(2024, 3, 10, 12, 0, 0);
    EXPECT_DOUBLE_EQ(start.AddSeconds(90.5).SecondsSince(start), 90.5);
    EXPECT_DOUBLE_EQ(start.SecondsSince(start.AddSeconds(90.5)), -90.5);
    // Counts full 24-hour spans and drops the rest towards zero: 25 hours give 1 and -25 hours
    // give -1, where rounding down would give -2.
    EXPECT_EQ(start.AddHours(23).WholeDaysSince(start), 0);
    EXPECT_EQ(start.AddHours(25).WholeDaysSince(start), 1);
    EXPECT_EQ(start.AddHours(-25).WholeDaysSince(start), -1);
    // Calendar days: 23:00 to the next day's 01:00 is one day apart by date, none by elapsed time.
    const DateTime late(2024, 3, 10, 23, 0, 0);
    const DateTime early = late.AddHours(2);
    EXPECT_EQ(early.WholeDaysSince(late), 0);
    EXPECT_EQ(early.Date().WholeDaysSince(late.Date()), 1);
    EXPECT_EQ(DateTime::MaxValue().WholeDaysSince(DateTime::MinValue()), 3652058);
}

TEST(SystemDateTimeTest, ComparisonLooksAtTicksOnly) {
    const DateTime utc(2024, 1, 1, 10, 0, 0, 0, DateTimeKind::Utc);
    const DateTime local(2024, 1, 1, 10, 0, 0, 0, DateTimeKind::Local, 60);
    // Equal although the local value, at +01:00, is an instant one hour earlier. To order real
    // instants of mixed kinds, convert both with ToUniversalTime first.
    EXPECT_EQ(utc, local);
    EXPECT_LT(utc, utc.AddSeconds(0.001));
    EXPECT_GT(utc, utc.AddSeconds(-0.001));
    EXPECT_LE(utc, local);
    EXPECT_NE(utc, utc.AddSeconds(1e-7));
}

TEST(SystemDateTimeTest, ToUniversalTimeRemovesTheLocalOffset) {
    // UTC is local time minus the offset: 03:00 less 5 h 30 min is 21:30 the day before, and 22:00
    // less -3 h is 01:00 the day after.
    const DateTime east(2024, 1, 1, 3, 0, 0, 0, DateTimeKind::Local, 330);
    EXPECT_EQ(east.ToUniversalTime().ToIsoString(), "2023-12-31T21:30:00.000Z");
    const DateTime west(2024, 1, 1, 22, 0, 0, 0, DateTimeKind::Local, -180);
    EXPECT_EQ(west.ToUniversalTime().ToIsoString(), "2024-01-02T01:00:00.000Z");
    // Built without a kind, this value has no offset to remove, so the conversion keeps its ticks
    // and only marks it as UTC.
    const DateTime plain(2024, 1, 1, 22, 0, 0);
    EXPECT_EQ(plain.ToUniversalTime().Ticks(), plain.Ticks());
    EXPECT_EQ(plain.ToUniversalTime().Kind(), DateTimeKind::Utc);
}

TEST(SystemDateTimeTest, OffsetBelongsToLocalValuesOnly) {
    // The 90 minutes passed with a UTC value are dropped.
    EXPECT_EQ(DateTime(2024, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc, 90).UtcOffsetMinutes(), 0);
    EXPECT_EQ(DateTime(2024, 1, 1, 0, 0, 0, 0, DateTimeKind::Local, -90).ToIsoString(),
              "2024-01-01T00:00:00.000-01:30");
    // Offsets stay below one full day, so 100000 minutes are cut to 1439.
    EXPECT_EQ(DateTime(2024, 1, 1, 0, 0, 0, 0, DateTimeKind::Local, 100000).UtcOffsetMinutes(), 24 * 60 - 1);
}

}  // namespace
}  // namespace platform
