#pragma once
// The player fighter's template "Characters/PLAYER": the body hierarchy the fighter code finds by name,
// its colliders on the player's layers and masks aimed at the opponent's, and the skeleton.
#include <string_view>

#include "core/engine_names.hpp"

namespace aura {

class PlayerBodyPrefab {
public:
    static constexpr std::string_view kPath = "Characters/PLAYER";
    /// The rig every fighter wears unless its data names another body.
    static constexpr std::string_view kDefaultBody = "fighter";

    /// Registers the template (built with the default body) with the engine's resources.
    static void Register(Engine& engine);
    /// A new player fighter wearing "Rigs/<body>"; a body name that is not a plain file name is logged and
    /// replaced by the default. The fighter is inert until InitFighter.
    static GameObject* Create(Engine& engine, std::string_view body = kDefaultBody);
};

}  // namespace aura
