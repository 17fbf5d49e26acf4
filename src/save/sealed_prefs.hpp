#pragma once
// Values of the key/value store that carry an integrity seal, so a balance edited by hand reads as the
// caller's default instead of the edited amount.
#include <string>
#include <string_view>

#include "platform/core/engine_statics.hpp"

namespace aura {

/// Static-only: every call goes to `Engine::Current().Storage()`, so an engine must be alive. Main thread.
///
/// A sealed entry `key` is stored with two companions: key + "_encryption_check" (the seal, 32 lower-case hex
/// digits of an MD5) and key + "_used_key" (which of the four seal keys made it, 0 to 3, drawn from
/// `engine.Random()` on every write). A read whose seal is missing or does not match answers the default; the
/// bad entry stays until the next write replaces it. Writes are not flushed: the next `Storage().Flush()`
/// (the save record's write, pause or quit) puts them on disk.
class SealedPrefs {
public:
    SealedPrefs() = delete;

    /// Stores `value` and seals its decimal text with the integer tag.
    static void SetInt(std::string_view key, int value);
    /// The stored integer (0 when absent) when its seal matches, otherwise `defaultValue`.
    static int GetInt(std::string_view key, int defaultValue = 0);

    /// Stores `value`; the seal covers floor(value x 1000) in decimal, float tag, so values that differ by
    /// less than a thousandth share a seal.
    static void SetFloat(std::string_view key, float value);
    /// The stored float (0 when absent) when its seal matches, otherwise `defaultValue`.
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);

    /// Stores `value`; the seal covers the text itself, text tag.
    static void SetString(std::string_view key, std::string_view value);
    /// The stored text (empty when absent) when its seal matches, otherwise `defaultValue`.
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    /// Whether the store holds `key` itself (its seal is not consulted).
    static bool HasKey(std::string_view key);
    /// Removes `key` and both of its companions.
    static void DeleteKey(std::string_view key);

    /// Text mixed into every later seal; empty unless set, and empty again for every new engine. Changing it
    /// makes every entry sealed before the change read as its default.
    static void SetDeviceID(std::string_view value);

private:
    static void Seal(std::string_view key, std::string_view typeTag, std::string_view valueText);
    static bool SealMatches(std::string_view key, std::string_view typeTag, std::string_view valueText);

    static inline platform::EngineStatic<std::string> device_id_{std::string{}};
};

}  // namespace aura
