/*
 * Converts readings of the system clock into DateTime ticks, either as plain UTC or shifted by the
 * local offset in force at that instant.
 */
#include "platform/system/system_clock.hpp"

#include <chrono>
#include <ctime>

namespace platform {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, DateTime::kTicksPerSecond>>;

std::int64_t UtcTicks(std::chrono::system_clock::time_point now) {
    return DateTime::kUnixEpochTicks + std::chrono::duration_cast<Ticks>(now.time_since_epoch()).count();
}

}  // namespace

DateTime SystemClock::Now() const {
    // One reading serves both the offset and the ticks, so they cannot disagree across a summer
    // time change.
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    // tm_gmtoff is in seconds east of UTC: 7200 becomes 120 minutes. If the conversion fails,
    // local time equals UTC.
    const int offsetMinutes = localtime_r(&seconds, &local) != nullptr ? static_cast<int>(local.tm_gmtoff / 60) : 0;
    return DateTime::FromTicks(UtcTicks(now) + offsetMinutes * DateTime::kTicksPerMinute, DateTimeKind::Local,
                               offsetMinutes);
}

DateTime SystemClock::UtcNow() const {
    return DateTime::FromTicks(UtcTicks(std::chrono::system_clock::now()), DateTimeKind::Utc);
}

}  // namespace platform
