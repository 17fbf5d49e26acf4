/*
 * Checks the settable clock against exact values and the real clock within tolerances. The manual
 * tests set an instant and an offset and compare ISO text. The real-clock tests compare two
 * readings, or one reading and std::time, allowing five seconds for a slow machine. The zone test
 * changes TZ through a scoped guard; TZ belongs to the whole process, so no other thread may
 * depend on it meanwhile.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/system/manual_clock.hpp"
#include "platform/system/system_clock.hpp"

namespace platform {
namespace {

TEST(SystemClockManualTest, StartsAtAFixedInstant) {
    const ManualClock clock;
    EXPECT_EQ(clock.UtcNow().ToIsoString(), "2000-01-01T00:00:00.000Z");
    EXPECT_EQ(clock.Now().ToIsoString(), "2000-01-01T00:00:00.000+00:00");
}

TEST(SystemClockManualTest, NowIsUtcShiftedByTheOffset) {
    // 150 minutes is 2 h 30 min, so 23:00 UTC on 30 June reads 01:30 on 1 July; -300 below moves
    // the same instant back to 18:00.
    ManualClock clock(DateTime(2024, 6, 30, 23, 0, 0, 0, DateTimeKind::Utc), 150);
    EXPECT_EQ(clock.Now().ToIsoString(), "2024-07-01T01:30:00.000+02:30");
    EXPECT_EQ(clock.Now().ToUniversalTime(), clock.UtcNow());
    clock.SetUtcOffsetMinutes(-300);
    EXPECT_EQ(clock.Now().ToIsoString(), "2024-06-30T18:00:00.000-05:00");
}

TEST(SystemClockManualTest, AdvancesAndGoesBackOnlyWhenTold) {
    ManualClock clock(DateTime(2024, 1, 1, DateTimeKind::Utc));
    const DateTime start = clock.UtcNow();
    EXPECT_EQ(clock.UtcNow(), start);
    clock.AdvanceSeconds(1.0 / 30.0);
    // A thirtieth of a second is not a whole number of ticks, so the result may be off by up to
    // one tick of 1e-7 s.
    EXPECT_NEAR(clock.UtcNow().SecondsSince(start), 1.0 / 30.0, 1e-7);
    clock.AdvanceSeconds(86400.0 * 2);
    EXPECT_EQ(clock.UtcNow().Date().WholeDaysSince(start), 2);
    clock.AdvanceSeconds(-86400.0 * 5);
    // 1 January plus 2 days less 5 is 29 December 2023.
    EXPECT_EQ(clock.UtcNow().Day(), 29);
    // Fields of any kind are taken as UTC.
    clock.SetUtcNow(DateTime(2030, 5, 5, 5, 5, 5, 0, DateTimeKind::Local, 60));
    EXPECT_EQ(clock.UtcNow().ToIsoString(), "2030-05-05T05:05:05.000Z");
}

/// Sets TZ for one test and puts the old value back.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        // The text is copied at once, because the pointer from getenv may become invalid when
        // setenv runs.
        if (const char* old = std::getenv("TZ")) saved_ = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ScopedTimeZone() {
        if (saved_) ::setenv("TZ", saved_->c_str(), 1);
        else ::unsetenv("TZ");
        ::tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    // Empty means TZ was not set before, so the destructor removes it instead of setting it to an
    // empty string.
    std::optional<std::string> saved_;
};

TEST(SystemClockRealTest, LocalTimeCarriesTheZoneOffset) {
    const struct {
        const char* zone;
        int offsetMinutes;
    } zones[] = {{"UTC0", 0}, {"<+0530>-05:30", 330}, {"<-03>3", -180}};
    // POSIX zone strings count hours west of UTC as positive, so "-05:30" means 330 minutes east
    // and "3" means 180 minutes west.
    const SystemClock clock;
    for (const auto& z : zones) {
        SCOPED_TRACE(z.zone);
        const ScopedTimeZone zone(z.zone);
        const DateTime utc = clock.UtcNow();
        const DateTime local = clock.Now();
        EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
        EXPECT_EQ(local.Kind(), DateTimeKind::Local);
        EXPECT_EQ(local.UtcOffsetMinutes(), z.offsetMinutes);
        // Two readings a moment apart: equal up to the time between them.
        EXPECT_NEAR(local.ToUniversalTime().SecondsSince(utc), 0.0, 5.0);
    }
}

TEST(SystemClockRealTest, UtcNowMatchesTheSystemTime) {
    const double unixSeconds = SystemClock().UtcNow().SecondsSince(DateTime::FromTicks(DateTime::kUnixEpochTicks));
    EXPECT_NEAR(unixSeconds, static_cast<double>(std::time(nullptr)), 5.0);
}

}  // namespace
}  // namespace platform
