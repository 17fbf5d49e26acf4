#pragma once
// The player fighter's template "Characters/PLAYER": the shared fighter body on the player's side with
// the PlayerControl component.
#include <string_view>

#include "core/engine_names.hpp"
#include "fighter/fighter_body.hpp"

namespace aura {

class PlayerBodyPrefab {
public:
    static constexpr std::string_view kPath = "Characters/PLAYER";
    static constexpr std::string_view kDefaultBody = FighterBody::kDefaultBody;

    /// Registers the template (built with the default body) with the engine's resources.
    static void Register(Engine& engine);
    /// A new player fighter wearing "Rigs/<body>"; a body name that is not a plain file name is logged and
    /// replaced by the default. The fighter is inert until InitFighter.
    static GameObject* Create(Engine& engine, std::string_view body = kDefaultBody);
};

}  // namespace aura
