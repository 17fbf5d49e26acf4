/*
 * Fills the first "{0}" of a path pattern with a name; a pattern without one comes back unchanged.
 */
#include "core/game_config.hpp"

namespace aura {

std::string FormatPath(std::string_view pattern, std::string_view name) {
    std::string out(pattern);
    if (const size_t at = out.find("{0}"); at != std::string::npos) out.replace(at, 3, name);
    return out;
}

}  // namespace aura
