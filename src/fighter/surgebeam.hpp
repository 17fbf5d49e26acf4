#pragma once
// The charged beam of the ultimate move: grows from the hands at its own push speed minus what an
// opposing beam pushes back, grinds a fighter it touches with five small hits and then a final one,
// and clashes with an opposing beam when both sides have an opponent ahead.
#include "data/hit_data.hpp"
#include "fighter/base_skill.hpp"
#include "fighter/beam_visual.hpp"
#include "platform/physics/box_collider_2d.hpp"

namespace aura {

/// On the root of the "fx_beam" template, beside its BeamVisual and a BoxCollider2D. It reports to the
/// owner's current state with a SuperSkillReloadParam: (false, true, false) when a clash starts,
/// (true, false, false) after the final hit, (true, true, true) while pushed back into its muzzle.
/// The owner's state removes it; GetDestroy does nothing.
class Surgebeam : public BaseSkill {
public:
    /// The beam template's growth speed: a fighter's width in about a tenth of a second, so a beam
    /// fired across the stage reaches its target (or the opposing beam) within about a second.
    static constexpr float kTemplateSpeed = 360.0f;

    /// Resets the beam to muzzle plus tip and takes the owner's beam hits.
    void StartSkill(BaseCharacter& owner) override;
    void OwnerPushSpeed(float speed) override { currentSpeed += speed; }
    /// Lasts one frame: the opposing beam pushes again every frame.
    void OppenentPushSpeed(float speed) override { oppSpeed = speed; }
    /// Whether a fighter's hurt box lies within 2000 units ahead of the muzzle.
    bool CanHitOppenent() override;

    float height = 0.0f;  ///< hit-box thickness; 0 takes the body piece's height
    float moveSpeed = 1.0f;
    float currentSpeed = 1.0f;
    float oppSpeed = 0.0f;
    float startSprWidth = 0.0f;
    float midSprWidth = 0.0f;
    float endSprWidth = 0.0f;
    float currentDistance = 0.0f;
    float moveDirection = 1.0f;
    HitData hitNormal;
    HitData hitData;
    double lastHitTime = 0.0;
    int hitTime = 0;
    bool isCheckHitKiBeam = false;
    bool canHitOp = false;
    bool isEndSkill = false;
    Vec2 offset;

protected:
    void Awake() override;
    void Update() override;

private:
    void Measure();
    void Layout();
    void Move();
    void CheckHits();
    void Report(bool isEnd, bool isClash, bool isLost);
    Vec2 Ahead() const;
    float Angle() const;

    Ref<BeamVisual> visual;
    Ref<platform::BoxCollider2D> boxCollider2D;
};

}  // namespace aura
