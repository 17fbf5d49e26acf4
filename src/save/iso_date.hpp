#pragma once
// The date-time text of the save record: ISO 8601 extended form with up to seven fraction digits and the
// UTC offset, e.g. "2024-03-09T18:05:12.25+01:00".
#include <optional>
#include <string>
#include <string_view>

#include "platform/system/date_time.hpp"

namespace aura {

/// Stateless; any thread.
class IsoDate {
public:
    IsoDate() = delete;

    /// "yyyy-MM-ddTHH:mm:ss", then "." and the fraction of the second to the tick (up to seven digits,
    /// trailing zeros dropped; nothing when it is zero), then "+hh:mm"/"-hh:mm" for Local values, "Z" for
    /// Utc and nothing for Unspecified ones. The zero date is always "0001-01-01T00:00:00".
    static std::string Format(const platform::DateTime& value);

    /// The reverse of Format: exactly that form (one to seven fraction digits, an optional "Z" or
    /// "+hh:mm"/"-hh:mm" offset of at most 23:59), with real calendar fields. An offset gives a Local
    /// value with that offset, "Z" a Utc value, no suffix an Unspecified one. Anything else, including
    /// surrounding spaces, is nullopt.
    static std::optional<platform::DateTime> Parse(std::string_view text);
};

}  // namespace aura
