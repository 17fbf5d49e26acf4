#pragma once
// The growing beam: a thin ray that lengthens from the hands at a steady speed. It deals no damage of
// its own; its box collider, which always covers the whole ray, is what other skills and fighters see.
#include <vector>

#include "fighter/base_skill.hpp"
#include "fighter/beam_part_fx.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/pool/spawn_pool.hpp"

namespace aura {

/// On the root of the "fx_finger_beam" template (tag "KI_BEAM"), beside a BoxCollider2D, with the three
/// pieces as children "startPoint" (muzzle), "midPoint" (stretchable body) and "endPoint" (tip). The
/// pool owns it; whoever launched it gives it back. Until its first StartSkill it does not move.
class FingerBeam : public BaseSkill {
public:
    /// Growth of the shipped template, units per second.
    static constexpr float kTemplateSpeed = 420.0f;

    /// Adds the collider and the skill, at the template's speed, to one freshly built instance; the
    /// fight's skill registration passes it as the template's decorator.
    static void AddTo(GameObject& object);

    /// Forgets who was hit; the first time only measures the pieces and takes the body's material and
    /// the collider; then resets the beam to its three pieces side by side, growing toward the side the
    /// object's horizontal scale faces.
    void StartSkill(BaseCharacter& owner) override;

    /// Thickness the template was drawn with; the beam itself never reads it.
    float height = 0.0f;
    /// The pieces; found among the children by name at the first start when not set.
    Ref<BeamPartFx> startPoint;
    Ref<BeamPartFx> midPoint;
    Ref<BeamPartFx> endPoint;
    float moveSpeed = 1.0f;
    /// Piece widths at horizontal scale 1, as measured at the first start.
    float startSprWidth = 0.0f;
    float midSprWidth = 0.0f;
    float endSprWidth = 0.0f;
    /// The body piece, whose pattern scale follows its stretch.
    Ref<BeamPartFx> currentMaterial;
    float currentDistance = 0.0f;
    /// +1 growing along the muzzle's right direction, -1 against it (a mirrored object).
    float moveDirection = 1.0f;
    Ref<platform::BoxCollider2D> boxCollider2D;
    /// The pool that last handed this object out.
    Ref<platform::SpawnPool> sourcePool;
    /// Cleared at every start; nothing else reads or writes it.
    std::vector<int> hitedId;

protected:
    /// Grows by moveSpeed x frame time and lays the beam out again.
    void Update() override;
    void OnSpawned() override;

private:
    void Measure();
    /// Tip at the far end, collider over the whole length, body stretched over the gap.
    void Layout();

    bool measured_ = false;
};

}  // namespace aura
