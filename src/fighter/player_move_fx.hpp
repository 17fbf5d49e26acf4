#pragma once
// The effects the player's special moves show: spawned from the fight's effect pool through the
// fighter's FighterEffectSpam at an offset in body space, turned along the move's direction, and given
// back when the move ends.
#include <functional>
#include <string_view>
#include <vector>

#include "core/engine_names.hpp"
#include "data/effect_spawn.hpp"

namespace aura {

class BaseCharacter;

/// Stateless; every call reaches the fighter's FighterEffectSpam and does nothing without one.
class PlayerMoveFx {
public:
    /// Starts a launched blast or beam as `owner`'s skill. Whoever adds the skill components to the
    /// projectile templates installs it on the move's state; an empty hook leaves the projectile a
    /// plain effect.
    using LaunchHook = std::function<void(GameObject& projectile, BaseCharacter& owner)>;

    /// Registers `name` on the pool with `preload` copies unless the pool has it already.
    static void Register(BaseCharacter& fighter, std::string_view name, int preload);
    /// An instance of `spawn`'s template at its offset with its x axis along `direction`, or null when
    /// the template is empty or unknown. The pool owns the object.
    static GameObject* Spawn(BaseCharacter& fighter, const EffectSpawn& spawn, Vec3 direction);
    /// Gives every object of `list` back to the pool and empties it.
    static void Remove(BaseCharacter& fighter, std::vector<Ref<GameObject>>& list);
};

}  // namespace aura
