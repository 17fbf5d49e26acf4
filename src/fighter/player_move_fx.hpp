#pragma once
// The effects both fighters' attacks and special moves show: spawned from the fight's effect pool
// through the fighter's FighterEffectSpam at an offset in body space, turned along the move's direction,
// and given back when the move ends; and the afterimage trail of the lunges and dashes.
#include <functional>
#include <string_view>
#include <vector>

#include "core/engine_names.hpp"
#include "data/effect_spawn.hpp"

namespace aura {

class BaseCharacter;

/// Stateless; every call reaches the fighter's FighterEffectSpam (or its `ghostEffect`, the trail
/// the fighter took from its children) and does nothing without one.
class PlayerMoveFx {
public:
    /// Starts a launched blast or beam as `owner`'s skill. Whoever adds the skill components to the
    /// projectile templates installs it on the move's state; an empty hook leaves the projectile a
    /// plain effect.
    using LaunchHook = std::function<void(GameObject& projectile, BaseCharacter& owner)>;

    /// Registers `name` on the pool with `preload` copies and at most `limit` live ones unless the pool
    /// has it already; an empty name is skipped.
    static void Register(BaseCharacter& fighter, std::string_view name, int preload, int limit);
    /// An instance of `spawn`'s template at its offset with its x axis along `direction`, or null when
    /// the template is empty or unknown. The pool owns the object.
    static GameObject* Spawn(BaseCharacter& fighter, const EffectSpawn& spawn, Vec3 direction);
    /// Gives every object of `list` back to the pool and empties it.
    static void Remove(BaseCharacter& fighter, std::vector<Ref<GameObject>>& list);
    /// Starts the afterimage trail in the current level's `ghostColor`.
    static void RunTrail(BaseCharacter& fighter);
    /// Stops spawning new afterimages; those already out fade on their own.
    static void StopTrail(BaseCharacter& fighter);
    /// The flare where `beam`, the fighter's launched charged beam, meets the opponent's: call when the
    /// struggle starts. Nothing unless the opponent is firing its own beam.
    static void ShowBeamClash(BaseCharacter& fighter, GameObject* beam);
    /// One afterimage in the level's `ghostColor` where the fighter stands now: call just before a
    /// teleport moves it.
    static void LeaveAfterImage(BaseCharacter& fighter);
};

}  // namespace aura
