#include "save/date_time_helper.hpp"

#include <algorithm>

#include "platform/engine/engine.hpp"
#include "platform/system/clock.hpp"

namespace aura {

platform::DateTime DateTimeHelper::GetTimeNow() { return platform::Engine::Current().GetClock().Now(); }

platform::DateTime DateTimeHelper::AddYears(const platform::DateTime& value, int years) {
    const int year = std::clamp(value.Year() + years, 1, 9999);
    // The field constructor clamps the day into the month, which is the 29 February rule; it stops at
    // milliseconds, so the finer ticks are carried over by hand.
    const platform::DateTime moved(year, value.Month(), value.Day(), value.Hour(), value.Minute(), value.Second(),
                                   value.Millisecond(), value.Kind(), value.UtcOffsetMinutes());
    return platform::DateTime::FromTicks(moved.Ticks() + value.Ticks() % platform::DateTime::kTicksPerMillisecond,
                                         value.Kind(), value.UtcOffsetMinutes());
}

}  // namespace aura
