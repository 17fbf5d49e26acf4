#pragma once
// The body both fighter templates share: the hierarchy the fighter code finds by name ("BODY", "SPRITE",
// "RIG", "SHADOW", "ATK_COLLIDER", "HITBOX"), its colliders on one side's layers with masks aimed at the
// other side's, the skeleton, and the parts every fighter carries (mover, animation driver, effect
// spawner, afterimage trail, sound handle).
#include <string_view>

#include "core/engine_names.hpp"
#include "data/character_info.hpp"

namespace aura {

/// Which side of the fight a body belongs to: it picks the layers and the opponent's masks.
enum class FighterSide : int { Player = 0, Enemy = 1 };

/// Built in two steps around the fighter component, because order matters: the mover's contact test
/// must run before the fighter's update, and the parts that look for the fighter need it to exist.
class FighterBody {
public:
    /// The rig every fighter wears unless its data names another body.
    static constexpr std::string_view kDefaultBody = CharacterInfo::kDefaultBody;

    /// The root named `name` with the body hierarchy wearing "Rigs/<rig>", and its mover. A rig name
    /// that is not a plain file name, or whose file does not load, is logged and replaced by the default.
    static GameObject* Build(Engine& engine, std::string_view name, FighterSide side, std::string_view rig);
    /// After the fighter component is on `root`: the animation driver, hurt-box marker, attack
    /// collider check, effect spawner, trail and sound handle. `opMask` of the fighter is set here.
    static void Finish(GameObject& root, FighterSide side);
};

}  // namespace aura
