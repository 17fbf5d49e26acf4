#pragma once
// A stable, random identifier for this install, for telling installs apart (never a person or a machine).
#include <string>
#include <string_view>

#include "platform/storage/save_file.hpp"

namespace platform {

/// Made by the Engine at boot from the data directory's SaveFile; the value never changes during a run.
///
/// The first run generates a UUIDv4 from 128 bits of getrandom() and stores it in `device_id`; later runs
/// read it back. A missing, unreadable or malformed stored value is replaced by a fresh one (a logged
/// warning when one was there). When the file cannot be written the id still holds for this run.
class DeviceId {
public:
    static constexpr std::string_view kFileName = "device_id";

    explicit DeviceId(const SaveFile& files);

    /// Lower-case canonical form, e.g. "0f8fad5b-d9cb-469f-a165-70867728950e".
    const std::string& Value() const { return value_; }

    /// A fresh random UUIDv4 in canonical form.
    static std::string Generate();
    /// True for a canonical lower-case UUID of version 4 and the RFC 4122 variant.
    static bool IsWellFormed(std::string_view text);

private:
    std::string value_;
};

}  // namespace platform
