#pragma once
// Marks a hurt-box collider as part of a fighter, so a projectile that finds the box finds the fighter.
#include "core/engine_names.hpp"

namespace aura {

class BaseCharacter;

/// On each hurt-box object (beside its BoxCollider2D), added after the fighter component: Awake takes
/// the fighter above it.
class HitboxArea : public Component {
public:
    Ref<BaseCharacter> parent;

protected:
    void Awake() override;
};

}  // namespace aura
