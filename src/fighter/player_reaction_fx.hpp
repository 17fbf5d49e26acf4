#pragma once
// The feedback both fighters' hit rules and reacting states share: the fall onto the ground, and
// effects taken from the fight's effect pool by template name.
#include <string_view>

#include "core/engine_names.hpp"

namespace aura {

class BaseCharacter;

/// Stateless. Every call tolerates a fighter without the optional part it drives (no effect spawner,
/// no pool template): that part of the feedback is simply left out.
class PlayerReactionFx {
public:
    /// The fighter hits the ground: "Hit_die", the ground-smash effect, facing the opponent again and
    /// the `GROUND_SMASH` sound.
    static void SmashOnGround(BaseCharacter& fighter);
    /// Registers template `name` on the fight's effect pool with `preload` copies unless it has it; an
    /// empty name is skipped and an unknown one logged.
    static void Preload(Engine& engine, std::string_view name, int preload);
    /// An instance of template `name` at `position` with its x axis turned `rotation` degrees, or null
    /// for an empty name or one the catalogue does not know (logged). The pool owns the instance.
    static GameObject* Spawn(Engine& engine, std::string_view name, Vec3 position, float rotation = 0.0f);
};

}  // namespace aura
