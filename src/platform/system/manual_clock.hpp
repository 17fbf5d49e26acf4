#pragma once
// A clock that moves only when told to, for tests and replays.
#include "platform/system/clock.hpp"

namespace platform {

/// Holds a UTC instant and a fixed local offset. Now() is that instant shifted by the offset.
class ManualClock final : public Clock {
public:
    /// The default start, 2000-01-01T00:00:00Z, is arbitrary but fixed so runs repeat.
    explicit ManualClock(DateTime utcStart = DateTime(2000, 1, 1, DateTimeKind::Utc), int utcOffsetMinutes = 0);

    DateTime Now() const override;
    DateTime UtcNow() const override { return utcNow_; }

    /// Moves to `utc`; its fields are read as UTC whatever its kind. Time may go backwards, as a
    /// player changing the device clock would make it.
    void SetUtcNow(DateTime utc);
    void SetUtcOffsetMinutes(int minutes) { utcOffsetMinutes_ = minutes; }
    /// Negative seconds go back.
    void AdvanceSeconds(double seconds) { utcNow_ = utcNow_.AddSeconds(seconds); }

private:
    DateTime utcNow_;
    int utcOffsetMinutes_ = 0;
};

}  // namespace platform
