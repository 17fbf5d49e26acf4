#pragma once
// A fighter's attack collider: while the animation driver holds it open, it looks for the opponent's hurt
// boxes and reports the first contact of each opening to its fighter.
#include "core/engine_names.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/physics_types.hpp"

namespace aura {

class BaseCharacter;

/// On the "ATK_COLLIDER" object beside its BoxCollider2D; the object starts inactive and the animation
/// driver activates it for each attack window. Each activation registers at most one contact.
class CheckAtkCollider : public Component {
public:
    Ref<BaseCharacter> parent;
    Ref<platform::BoxCollider2D> collider;
    /// Layers of the opponent's hurt boxes.
    platform::LayerMask opMask = 0;
    /// This activation already hit.
    bool isChecked = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace aura
