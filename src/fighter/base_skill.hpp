#pragma once
// The common face of a launched skill (blast or beam): the fighter state that spawns it from the
// effect pool starts it with StartSkill, and the other skills reach it through these operations.
#include "core/engine_names.hpp"
#include "platform/physics/physics_types.hpp"

namespace aura {

class BaseCharacter;

/// On the root of a pooled skill object. The pool owns the object; `owner` is a checked reference, so a
/// skill that outlives its fighter simply stops reaching it.
class BaseSkill : public Component {
public:
    // --- virtual operations, in this order
    /// Called once after each spawn. Remembers `owner` and aims at the skill's own layer plus the
    /// owner's opponent layers.
    virtual void StartSkill(BaseCharacter& owner);
    /// The owner pushes its beam harder; the base ignores it.
    virtual void OwnerPushSpeed(float speed) { (void)speed; }
    /// The opposing beam pushes back this frame; the base ignores it.
    virtual void OppenentPushSpeed(float speed) { (void)speed; }
    /// Whether an opponent lies ahead; the base never sees one.
    virtual bool CanHitOppenent() { return false; }
    /// Removes the skill early; the base does nothing.
    virtual void GetDestroy() {}

    platform::LayerMask targetMask = 0;
    Ref<BaseCharacter> owner;
};

}  // namespace aura
