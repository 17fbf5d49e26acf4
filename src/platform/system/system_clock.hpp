#pragma once
// The machine's wall clock, for normal runs.
#include "platform/system/clock.hpp"

namespace platform {

/// Reads std::chrono::system_clock on every call; the local offset comes from the process's time zone
/// (TZ or /etc/localtime) at that moment, so a change of summer time shows in the next Now().
class SystemClock final : public Clock {
public:
    DateTime Now() const override;
    DateTime UtcNow() const override;
};

}  // namespace platform
