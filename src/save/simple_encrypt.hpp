#pragma once
// The save files' scrambling: each byte XOR-ed with the device identifier, repeated. It keeps a save from
// being read or moved to another device casually; it is no protection against a determined reader.
#include <string>
#include <string_view>

namespace aura {

/// Stateless; any thread.
class SimpleEncrypt {
public:
    SimpleEncrypt() = delete;

    /// byte[p] ^= key[p mod key length], in place. Applying it twice with the same key restores the bytes. An
    /// empty key leaves the bytes as they are.
    static void Apply(std::string& bytes, std::string_view key);
};

}  // namespace aura
