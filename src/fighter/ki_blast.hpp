#pragma once
// The energy blast of the normal move: flies straight along its right direction until it meets
// another blast (both go), a fighter's hurt box (the fighter takes the hit) or its life runs out.
// Scenery on its layers does not stop it.
#include "data/hit_data.hpp"
#include "fighter/base_skill.hpp"

namespace aura {

/// On the root of the "fx_ki_blast" template, beside a BoxCollider2D that lets other blasts find it.
/// Its hit data is a copy of the owner's at StartSkill, so it stays valid whatever the owner does.
class KiBlast : public BaseSkill {
public:
    /// Takes the owner's hit of HitIndex.
    void StartSkill(BaseCharacter& owner) override;
    /// Gives the blast back to the effect pool now.
    void GetDestroy() override;

    float moveSpeed = 500.0f;
    float lifeTime = 5.0f;
    Transform* _mTrans = nullptr;
    bool isCollider = false;
    HitData hitData;

protected:
    void Awake() override;
    void Update() override;
    /// Clears the contact flag and books the return to the pool after `lifeTime`.
    void OnSpawned() override;
    /// Shows the impact effect where the blast last was, when it touched anything.
    void OnDespawned() override;

    /// Which of the owner's hits the blast carries.
    virtual HitDataIndexName HitIndex() const { return HitDataIndexName::NORMAL_MOVE; }
    /// What the ray met first this frame, other than the blast itself; `isCollider` is already set.
    virtual void OnTouch(GameObject& other);
};

}  // namespace aura
