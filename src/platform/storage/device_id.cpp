/*
 * Settles this install's identifier, reusing the stored one or making a new one. The constructor
 * reads the stored text and puts it through the format check; only when that fails does it draw
 * random bytes, format them and write the result back. Generating and checking share one table of
 * hyphen positions, so an id made here passes the check when it is read again.
 */
#include "platform/storage/device_id.hpp"

#include <sys/random.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <random>

#include "platform/system/log.hpp"

namespace platform {
namespace {

constexpr std::size_t kUuidBytes = 16;
constexpr std::size_t kUuidLength = 36;
/// Where the canonical text form has its hyphens.
constexpr std::size_t kHyphens[] = {8, 13, 18, 23};

bool IsHyphenPosition(std::size_t i) {
    for (std::size_t h : kHyphens)
        if (h == i) return true;
    return false;
}

bool IsLowerHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

std::array<std::uint8_t, kUuidBytes> RandomBytes() {
    std::array<std::uint8_t, kUuidBytes> bytes{};
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        // getrandom may return fewer bytes than asked for or be interrupted by a signal, so each
        // pass resumes at the first byte not yet filled.
        const ssize_t got = ::getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        filled += static_cast<std::size_t>(got);
    }
    if (filled < bytes.size()) {
        // Only a kernel without getrandom gets here; the library's device is the next best source.
        Log::Error(std::string("device id: getrandom failed (") + std::strerror(errno) + "); using std::random_device");
        std::random_device device;
        for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(device());
    }
    return bytes;
}

}  // namespace

DeviceId::DeviceId(const SaveFile& files) {
    std::optional<std::string> stored = files.ReadText(kFileName);
    // One newline is dropped because the write below adds one; any other extra character fails the
    // check.
    if (stored && !stored->empty() && stored->back() == '\n') stored->pop_back();
    if (stored && IsWellFormed(*stored)) {
        value_ = std::move(*stored);
        return;
    }
    if (stored) Log::Warning("device id: the stored id is malformed; making a new one");
    value_ = Generate();
    files.WriteTextAtomic(kFileName, value_ + "\n");
}

std::string DeviceId::Generate() {
    std::array<std::uint8_t, kUuidBytes> bytes = RandomBytes();
    // Keeps the low four bits and forces the high four: 0xB7 becomes 0x47, whose first digit
    // prints as 4.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(kUuidLength);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The current length is the index of the next character: after four bytes it is 8, so a
        // hyphen goes in first.
        if (IsHyphenPosition(text.size())) text.push_back('-');
        text.push_back(kDigits[bytes[i] >> 4]);
        text.push_back(kDigits[bytes[i] & 0x0F]);
    }
    return text;
}

bool DeviceId::IsWellFormed(std::string_view text) {
    if (text.size() != kUuidLength) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsHyphenPosition(i) ? text[i] != '-' : !IsLowerHex(text[i])) return false;
    }
    // Byte 8 prints at index 19, after sixteen digits and three hyphens, and its forced top bits
    // leave only these four digits. The length check above keeps both indexes in range.
    const char variant = text[19];
    return text[14] == '4' && (variant == '8' || variant == '9' || variant == 'a' || variant == 'b');
}

}  // namespace platform
