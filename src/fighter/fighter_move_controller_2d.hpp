#pragma once
// A fighter's kinematic mover: it keeps the fighter inside the stage, reports which bounds the fighter
// touches and stops attack lunges short of the opponent.
#include "core/engine_names.hpp"
#include "fighter/character_collision_state_2d.hpp"
#include "fighter/map_info.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/physics_types.hpp"

namespace aura {

/// On the fighter's root, added before the fighter component so that its Update (the contact test)
/// runs before the fighter's own per-frame work. The stage, the body collider (child "BODY") and the
/// shadow ("SHADOW" under the body) are found in Awake and held as checked references: with no stage
/// the mover neither clamps nor reports contacts, with no body collider it clamps a point.
///
/// Contacts describe where the fighter stood when the frame began; moves made later in the frame show in
/// the next frame's flags.
///
/// Spawn points mark a spot on the stage's ground line while the root is the centre of the body box: in
/// Start, before its first contact test, the mover lifts a body that reaches below the ground (or pulls
/// one that reaches past a side) back inside the stage, so a fighter that never moves still stands on the
/// floor.
class FighterMoveController2D : public Component {
public:
    /// Contact margin to the stage bounds, in world units.
    static constexpr float checkMapValue = 2.0f;

    /// Layers of the opponent's body; `moveATK` stops at it.
    platform::LayerMask EnemyMask = 0;
    /// The box tested against the stage bounds, centred on the root.
    Vec2 colliderSize{30.0f, 60.0f};
    Ref<MapInfo> mapInfo;
    Ref<platform::BoxCollider2D> bodyBoxCollider;
    Ref<GameObject> shadowObj;
    CharacterCollisionState2D collisionState;
    /// The last move's displacement divided by its frame time.
    Vec2 velocity;

    bool isGrounded() const { return collisionState.below; }
    bool becameGroundedThisFrame() const { return collisionState.becameGroundedThisFrame; }
    bool wasGroundedLastFrame() const { return collisionState.wasGroundedLastFrame; }
    bool hitWall() const { return collisionState.left || collisionState.right; }
    bool hitSky() const { return collisionState.above; }

    /// Moves the root by `deltaMovement`, clamped so the body box stays inside the stage.
    void move(Vec2 deltaMovement);
    /// As `move`, and stops with the fighter's half-width short of the opponent's body.
    void moveATK(Vec2 deltaMovement);
    /// A random offset of length 20 (zero in the vanishing case) at which a teleporting fighter
    /// reappears; the caller adds the opponent's position, which this ignores.
    Vec2 CalDashPosition(Vec2 opPos);

    /// The contact test of this frame; Update runs it, tests may call it after placing the fighter.
    void UpdateCollisionState();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Vec2 HalfBody() const;
    Vec2 ClampToStage(Vec2 d) const;
    void Translate(Vec2 d);
};

}  // namespace aura
