/*
 * Holds the time as UTC and derives local time from it on request.
 */
#include "platform/system/manual_clock.hpp"

namespace platform {

ManualClock::ManualClock(DateTime utcStart, int utcOffsetMinutes) : utcOffsetMinutes_(utcOffsetMinutes) {
    SetUtcNow(utcStart);
}

DateTime ManualClock::Now() const {
    const DateTime local = utcNow_.AddMinutes(utcOffsetMinutes_);
    // AddMinutes keeps the Utc kind, so the shifted ticks are relabelled Local.
    return DateTime::FromTicks(local.Ticks(), DateTimeKind::Local, utcOffsetMinutes_);
}

void ManualClock::SetUtcNow(DateTime utc) { utcNow_ = DateTime::FromTicks(utc.Ticks(), DateTimeKind::Utc); }

}  // namespace platform
