#pragma once
// "Now" for the player-data rules: the daily reset, the lucky spin and its menu marker all ask here, so a
// test or a replay that sets the engine's clock moves all of them together.
#include "platform/system/date_time.hpp"

namespace aura {

/// Stateless; main thread, with an engine alive.
class DateTimeHelper {
public:
    DateTimeHelper() = delete;

    /// The device's local date-time from `Engine::Current().GetClock()`: kind Local, with its UTC offset.
    static platform::DateTime GetTimeNow();

    /// The same wall time `years` calendar years away, keeping kind and offset; 29 February becomes the
    /// 28th in a common year. The year clamps to 1..9999 like every DateTime.
    static platform::DateTime AddYears(const platform::DateTime& value, int years);
};

}  // namespace aura
