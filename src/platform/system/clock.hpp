#pragma once
// "Now" for the game: the only way game code learns the wall-clock time.
#include "platform/system/date_time.hpp"

namespace platform {

/// The Engine owns the clock and hands it out; SystemClock in a normal run, ManualClock in tests and
/// replays so that the same inputs give the same run. Game code never reads the wall clock itself.
class Clock {
public:
    virtual ~Clock() = default;

    /// Local wall time, kind Local, carrying the UTC offset in force at that moment.
    virtual DateTime Now() const = 0;
    /// The same moment in UTC, kind Utc.
    virtual DateTime UtcNow() const = 0;
};

}  // namespace platform
