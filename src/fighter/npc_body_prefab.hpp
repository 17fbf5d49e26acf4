#pragma once
// The computer fighter's template "Characters/AI": the shared fighter body on the enemy's side with the
// NpcControl and its decision-maker AIControl.
#include <string_view>

#include "core/engine_names.hpp"
#include "fighter/fighter_body.hpp"

namespace aura {

class NpcBodyPrefab {
public:
    static constexpr std::string_view kPath = "Characters/AI";
    static constexpr std::string_view kDefaultBody = FighterBody::kDefaultBody;

    /// Registers the template (built with the default body) with the engine's resources.
    static void Register(Engine& engine);
    /// A new computer fighter wearing "Rigs/<rig>"; a rig name that is not a plain file name is logged and
    /// replaced by the default. The fighter is inert until InitFighter.
    static GameObject* Create(Engine& engine, std::string_view rig = kDefaultBody);
};

}  // namespace aura
