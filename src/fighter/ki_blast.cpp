/*
 * Moves a pooled blast along its facing and resolves what it meets. Each Update casts a ray over
 * the distance of this frame, hands the first foreign collider to OnTouch, then advances the
 * transform. OnTouch settles the contact and returns the blast to the pool through GetDestroy;
 * isCollider carries the fact of a contact over to OnDespawned.
 */
#include "fighter/ki_blast.hpp"

#include "fighter/base_character.hpp"
#include "fighter/effect_pool.hpp"
#include "fighter/fight_effects.hpp"
#include "fighter/hitbox_area.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/physics_world.hpp"

namespace aura {

void KiBlast::StartSkill(BaseCharacter& newOwner) {
    BaseSkill::StartSkill(newOwner);
    const HitData* data = newOwner.GetHitData(HitIndex());
    // Falls back to a default HitData when the owner has none for this index, so a reused blast
    // never keeps the hit of its previous flight.
    hitData = data ? *data : HitData{};
}

void KiBlast::GetDestroy() { ReturnToPool(gameObject(), 0.0f); }

void KiBlast::Awake() { _mTrans = &transform(); }

void KiBlast::OnSpawned() {
    // Pooled blasts are reused, so a flag left from the last flight would show an impact for a
    // blast that merely expired.
    isCollider = false;
    ReturnToPool(gameObject(), lifeTime);
}

void KiBlast::OnDespawned() {
    if (!isCollider || hitData.hitFx.empty()) return;
    FightEffectPool(engine()).Spawn(hitData.hitFx, _mTrans->Position());
}

void KiBlast::Update() {
    const Vec2 right = Rotate(Vec2{1.0f, 0.0f}, _mTrans->Rotation());
    // The ray is as long as the step, so thin targets are not skipped: 500 units/s over 0.02 s
    // checks and moves 10 units.
    const float distance = moveSpeed * engine().Time().deltaTime;
    const Vec3 origin = _mTrans->Position();
    const auto* self = gameObject().GetComponent<platform::BoxCollider2D>();
    // The ray starts inside the blast's own box, which shares the blast's layer; look past it.
    for (const platform::RaycastHit& hit :
         engine().Physics().RaycastAll({origin.x, origin.y}, right, distance, targetMask)) {
        auto* collider = static_cast<platform::BoxCollider2D*>(hit.owner);
        if (collider == nullptr || collider == self) continue;
        isCollider = true;
        OnTouch(collider->gameObject());
        break;
    }
    _mTrans->SetPosition(origin + Vec3{right.x, right.y, 0.0f} * distance);
}

void KiBlast::OnTouch(GameObject& other) {
    if (other.CompareTag(FightEffect::KI_BLAST_TAG)) {
        if (auto* skill = other.GetComponent<BaseSkill>()) skill->GetDestroy();
        GetDestroy();
        return;
    }
    const auto* area = other.GetComponent<HitboxArea>();
    // Anything without a hurt box, or whose hurt box has no parent, is ignored and the blast flies
    // on.
    if (area == nullptr || !area->parent) return;
    const Vec3 position = _mTrans->Position();
    GetDestroy();
    area->parent->OnGetHit(hitData, position);
}

}  // namespace aura
