/*
 * Converts bytes to padded Base64 text and back, passing three bytes or four characters at a time
 * through a 24-bit group. Encode indexes the alphabet directly and Decode uses a reverse table
 * built from it at compile time, so the two cannot drift apart. Decode gives up at the first
 * violation and returns no partial bytes.
 */
#include "save/base64.hpp"

#include <array>
#include <cstdint>

namespace aura {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Real values end at 63, so this marker cannot clash with one.
constexpr std::uint8_t kInvalid = 0xff;

constexpr std::array<std::uint8_t, 256> MakeReverse() {
    std::array<std::uint8_t, 256> table{};
    for (auto& entry : table) entry = kInvalid;
    for (std::size_t i = 0; i < kAlphabet.size(); ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::uint8_t>(i);
    return table;
}

constexpr std::array<std::uint8_t, 256> kReverse = MakeReverse();

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes reserve 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t count = bytes.size() - i < 3 ? bytes.size() - i : 3;
        std::uint32_t group = 0;
        for (std::size_t j = 0; j < 3; ++j) {
            group <<= 8;
            // Missing bytes stay zero but are still shifted in, so the group is always 24 bits
            // wide.
            if (j < count) group |= static_cast<unsigned char>(bytes[i + j]);
        }
        for (std::size_t j = 0; j < 4; ++j) {
            // One byte fills two characters and two bytes fill three: 0x4D alone becomes "TQ==".
            text += j <= count ? kAlphabet[(group >> (18 - 6 * j)) & 0x3f] : '=';
        }
    }
    return text;
}

// "TQ==" gives back the single byte 0x4D, while "TR==" has a bit set under the padding and is
// refused.
std::optional<std::string> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        std::size_t padding = 0;
        // Padding is recognised only here; any other '=' is looked up like a character and fails
        // as invalid.
        if (last && text[i + 3] == '=') padding = text[i + 2] == '=' ? 2 : 1;
        std::uint32_t group = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            group <<= 6;
            if (j >= 4 - padding) continue;
            const std::uint8_t value = kReverse[static_cast<unsigned char>(text[i + j])];
            if (value == kInvalid) return std::nullopt;
            group |= value;
        }
        // Bits the padding hides must be zero, or two different texts would decode alike.
        if ((padding == 1 && (group & 0xff) != 0) || (padding == 2 && (group & 0xffff) != 0)) return std::nullopt;
        for (std::size_t j = 0; j < 3 - padding; ++j) bytes += static_cast<char>((group >> (16 - 8 * j)) & 0xff);
    }
    return bytes;
}

}  // namespace aura
