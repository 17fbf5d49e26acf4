/*
 * Stores ints, floats and strings in the engine's key-value store, each beside a seal computed
 * from the value, its type and the device identifier. A setter writes the value and then two
 * companion entries, the seal and the index of the key text used for it. A getter reads the value
 * back, computes the seal again with the same index and returns the caller's default unless both
 * agree. The device identifier must be set before values are sealed or checked, and each type
 * needs the same value text on both sides.
 */
#include "save/sealed_prefs.hpp"

#include <openssl/evp.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>

#include "platform/engine/engine.hpp"
#include "platform/storage/key_value_store.hpp"
#include "platform/system/log.hpp"
#include "platform/system/random_source.hpp"
#include "save/seal_settings.hpp"

namespace aura {
namespace {

// Part of the stored names: with other suffixes, the seals already stored would not be found and
// their values would read as defaults.
constexpr std::string_view kCheckSuffix = "_encryption_check";
constexpr std::string_view kUsedKeySuffix = "_used_key";

// For example, "coins" gives "coins_encryption_check" and "coins_used_key".
std::string Companion(std::string_view key, std::string_view suffix) {
    std::string name(key);
    name += suffix;
    return name;
}

/// Lower-case hex MD5 of `text`; empty when the digest is unavailable (a FIPS-only OpenSSL build), which
/// makes every seal fail closed rather than match anything.
std::string Md5Hex(std::string_view text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    std::size_t length = 0;
    if (EVP_Q_digest(nullptr, "MD5", nullptr, text.data(), text.size(), digest.data(), &length) != 1) {
        platform::Log::Error("SealedPrefs: MD5 is unavailable; sealed values read as their defaults");
        return {};
    }
    constexpr std::string_view kHex = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (std::size_t i = 0; i < length; ++i) {
        // High half first, then low: the byte 0xa3 becomes "a3". The 16 bytes of an MD5 give 32
        // characters.
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0x0f];
    }
    return hex;
}

// The key index must already be inside the list, since it is used unchecked; the result is empty
// when Md5Hex fails.
std::string SealOf(std::string_view deviceId, std::string_view typeTag, std::size_t keyIndex,
                   std::string_view valueText) {
    std::string text;
    text.reserve(128);
    text.append(deviceId).append("_").append(typeTag).append("_").append(SealSettings::privateKey);
    text.append("_").append(SealSettings::keys[keyIndex]).append("_").append(valueText);
    return Md5Hex(text);
}

/// floor(value x 1000) in decimal. Done in double so large floats neither overflow nor lose the integer part;
/// infinities come out as "inf"/"-inf", which still seal consistently.
std::string FloatSealText(float value) {
    // floor rounds towards minus infinity: 2.5 gives "2500" and -0.0001 gives "-1".
    const double scaled = std::floor(static_cast<double>(value) * 1000.0);
    std::array<char, 400> buffer{};
    // Fixed notation with no decimals keeps an exponent out of the text. The largest finite float
    // times 1000 has 42 digits, well within the buffer.
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), scaled, std::chars_format::fixed, 0);
    return std::string(buffer.data(), result.ptr);
}

platform::KeyValueStore& Store() { return platform::Engine::Current().Storage(); }

}  // namespace

void SealedPrefs::SetInt(std::string_view key, int value) {
    Store().SetInt(key, value);
    Seal(key, SealSettings::intTag, std::to_string(value));
}

// The 0 read for a missing entry is not the answer by itself; without a matching seal the caller
// gets defaultValue. The type tag also makes a value sealed by SetFloat or SetString fail here.
int SealedPrefs::GetInt(std::string_view key, int defaultValue) {
    const int value = Store().GetInt(key, 0);
    return SealMatches(key, SealSettings::intTag, std::to_string(value)) ? value : defaultValue;
}

void SealedPrefs::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
    Seal(key, SealSettings::floatTag, FloatSealText(value));
}

float SealedPrefs::GetFloat(std::string_view key, float defaultValue) {
    const float value = Store().GetFloat(key, 0.0f);
    return SealMatches(key, SealSettings::floatTag, FloatSealText(value)) ? value : defaultValue;
}

void SealedPrefs::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
    Seal(key, SealSettings::stringTag, value);
}

std::string SealedPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    std::string value = Store().GetString(key, {});
    if (SealMatches(key, SealSettings::stringTag, value)) return value;
    return std::string(defaultValue);
}

// Looks only at the value entry and does not check the seal, so a getter can still return its
// default when this is true.
bool SealedPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }

// Removes the companions too. If the seal of a stored 0 stayed behind, GetInt would read the
// missing value as 0, find it matching and return 0 instead of the default.
void SealedPrefs::DeleteKey(std::string_view key) {
    platform::KeyValueStore& store = Store();
    store.DeleteKey(key);
    store.DeleteKey(Companion(key, kCheckSuffix));
    store.DeleteKey(Companion(key, kUsedKeySuffix));
}

// Seals made under another identifier stop matching after this, so those values read as defaults
// until they are set again.
void SealedPrefs::SetDeviceID(std::string_view value) { device_id_ = std::string(value); }

void SealedPrefs::Seal(std::string_view key, std::string_view typeTag, std::string_view valueText) {
    platform::Engine& engine = platform::Engine::Current();
    // The index is drawn anew on each call and stored below, because SealMatches needs the same
    // key text to arrive at the same seal.
    const int keyIndex = engine.Random().Range(0, static_cast<int>(SealSettings::keys.size()));
    engine.Storage().SetString(Companion(key, kCheckSuffix),
                               SealOf(*device_id_, typeTag, static_cast<std::size_t>(keyIndex), valueText));
    engine.Storage().SetInt(Companion(key, kUsedKeySuffix), keyIndex);
}

bool SealedPrefs::SealMatches(std::string_view key, std::string_view typeTag, std::string_view valueText) {
    const platform::KeyValueStore& store = Store();
    const std::string checkKey = Companion(key, kCheckSuffix);
    if (!store.HasKey(checkKey)) return false;
    // An edited index outside the list is a broken seal, not a reason to read past the list.
    const int keyIndex = store.GetInt(Companion(key, kUsedKeySuffix), 0);
    if (keyIndex < 0 || keyIndex >= static_cast<int>(SealSettings::keys.size())) return false;
    const std::string expected = SealOf(*device_id_, typeTag, static_cast<std::size_t>(keyIndex), valueText);
    // An empty result means that no digest could be made. It has to fail here, since Seal would
    // have stored an empty text in the same situation and the two would compare equal.
    return !expected.empty() && store.GetString(checkKey, {}) == expected;
}

}  // namespace aura
