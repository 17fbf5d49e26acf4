#pragma once
// Standard Base64 (RFC 4648, '+' '/' alphabet, '=' padding) for carrying scrambled bytes as text.
#include <optional>
#include <string>
#include <string_view>

namespace aura {

/// Stateless; any thread.
class Base64 {
public:
    Base64() = delete;

    /// Always padded to a multiple of four characters; empty input gives empty text.
    static std::string Encode(std::string_view bytes);
    /// Nullopt for anything that is not canonical padded Base64: a length that is not a multiple of four, a
    /// character outside the alphabet, padding anywhere but the end, or non-zero bits under the padding.
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace aura
