/*
 * Scrambles and restores save bytes with one routine.
 */
#include "save/simple_encrypt.hpp"

namespace aura {

void SimpleEncrypt::Apply(std::string& bytes, std::string_view key) {
    // Also keeps the modulo below from dividing by zero.
    if (key.empty()) return;
    for (std::size_t p = 0; p < bytes.size(); ++p) bytes[p] = static_cast<char>(bytes[p] ^ key[p % key.size()]);
}

}  // namespace aura
