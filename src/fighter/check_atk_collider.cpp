#include "fighter/check_atk_collider.hpp"

#include "fighter/base_character.hpp"
#include "platform/physics/physics_world.hpp"

namespace aura {

void CheckAtkCollider::Awake() {
    parent = gameObject().GetComponentInParent<BaseCharacter>();
    collider = GetComponent<platform::BoxCollider2D>();
}

void CheckAtkCollider::OnEnable() { isChecked = false; }

void CheckAtkCollider::Update() {
    if (isChecked) return;
    platform::BoxCollider2D* box = collider.Get();
    BaseCharacter* fighter = parent.Get();
    if (!box || !fighter) return;
    // The fighter may have lunged this frame; test where the collider is now, not where it was synced.
    box->SyncTransform();
    const platform::OrientedBox& area = box->WorldBox();
    const auto hit = engine().Physics().BoxCast(area.center, area.halfExtents * 2.0f, area.angleDegrees, {}, 0.0f, opMask);
    if (!hit) return;
    isChecked = true;
    fighter->hitOpponent(Vec3{hit->point.x, hit->point.y, 0.0f});
}

}  // namespace aura
