/*
 * Moves a fighter by direct displacement, with the stage bounds as its walls. Awake finds the
 * stage, body box and shadow, Start brings the root inside the bounds, and each Update refreshes
 * the contact flags from the current position. Both move calls cut the displacement to the stage
 * before Translate applies it and records the velocity; the attack version also casts a ray for
 * the opponent in between.
 */
#include "fighter/fighter_move_controller_2d.hpp"

#include <algorithm>
#include <cmath>

#include "platform/physics/physics_world.hpp"
#include "platform/system/random_source.hpp"

namespace aura {

namespace {

constexpr float kDashDistance = 20.0f;
constexpr float kVanishingLength = 0.00001f;

}  // namespace

void FighterMoveController2D::Awake() {
    mapInfo = MapInfo::Find(engine());
    if (GameObject* body = gameObject().FindChild("BODY")) {
        bodyBoxCollider = body->GetComponent<platform::BoxCollider2D>();
        shadowObj = body->FindChild("SHADOW");
    }
}

void FighterMoveController2D::Start() {
    const MapInfo* map = mapInfo.Get();
    if (!map) return;
    Transform& t = transform();
    Vec3 p = t.Position();
    const Vec2 half = HalfBody();
    // The ground and the left side win over the sky and the right on a stage too small for the body.
    p.x = std::min(p.x, map->right - half.x);
    // On a stage from 0 to 20 with a half-width of 15, the line above gives at most 5 and this one
    // raises it to 15, leaving the left edge flush.
    p.x = std::max(p.x, map->left + half.x);
    p.y = std::min(p.y, map->sky - half.y);
    p.y = std::max(p.y, map->ground + half.y);
    t.SetPosition(p);
}

void FighterMoveController2D::Update() { UpdateCollisionState(); }

void FighterMoveController2D::UpdateCollisionState() {
    CharacterCollisionState2D& s = collisionState;
    // Has to be read before the next line clears `below`, or landing could not be told from
    // standing.
    s.wasGroundedLastFrame = s.below;
    s.right = s.left = s.above = s.below = s.becameGroundedThisFrame = false;
    if (const MapInfo* map = mapInfo.Get()) {
        const Vec3 p = transform().Position();
        const float w = colliderSize.x / 2.0f;
        const float h = colliderSize.y / 2.0f;
        // A gap below the margin counts, including a negative one: a centre at 31 with half-height
        // 30 over ground 0 leaves 1, which is under 2. Without a stage every flag stays false and
        // the shadow is hidden.
        s.below = (p.y - h) - map->ground < checkMapValue;
        s.above = map->sky - (p.y + h) < checkMapValue;
        s.left = (p.x - w) - map->left < checkMapValue;
        s.right = map->right - (p.x + w) < checkMapValue;
    }
    s.becameGroundedThisFrame = !s.wasGroundedLastFrame && s.below;
    if (GameObject* shadow = shadowObj.Get()) {
        shadow->SetActive(s.below);
        // The shadow hangs under the body, so its rotation is reset each frame to stay level when
        // the body turns.
        shadow->transform().SetRotation(0.0f);
    }
}

Vec2 FighterMoveController2D::HalfBody() const {
    const platform::BoxCollider2D* box = bodyBoxCollider.Get();
    return box ? Vec2{std::fabs(box->size.x) / 2.0f, std::fabs(box->size.y) / 2.0f} : Vec2{};
}

// Each axis is cut on its own, so a fighter pressed to a wall still moves vertically. With the
// left edge at 5 and the bound at 0, a move of -8 becomes -5. An axis with no movement is left
// alone, even when the body is already past that bound.
Vec2 FighterMoveController2D::ClampToStage(Vec2 d) const {
    const MapInfo* map = mapInfo.Get();
    if (!map) return d;
    const Vec3 p = transform().Position();
    const Vec2 half = HalfBody();
    if (d.x != 0.0f) {
        if (d.x <= 0.0f) {
            if (p.x - half.x + d.x < map->left) d.x = map->left - (p.x - half.x);
        } else if (p.x + half.x + d.x > map->right) {
            d.x = map->right - (p.x + half.x);
        }
    }
    if (d.y != 0.0f) {
        if (d.y <= 0.0f) {
            if (p.y - half.y + d.y < map->ground) d.y = map->ground - (p.y - half.y);
        } else if (p.y + half.y + d.y > map->sky) {
            d.y = map->sky - (p.y + half.y);
        }
    }
    return d;
}

void FighterMoveController2D::Translate(Vec2 d) {
    Transform& t = transform();
    t.SetPosition(t.Position() + Vec3{d.x, d.y, 0.0f});
    const float dt = engine().Time().deltaTime;
    // Uses the displacement after clamping, so a blocked move reads as zero velocity. A frame of
    // zero length keeps the previous value and avoids the division.
    if (dt > 0.0f) velocity = d / dt;
}

void FighterMoveController2D::move(Vec2 deltaMovement) { Translate(ClampToStage(deltaMovement)); }

void FighterMoveController2D::moveATK(Vec2 deltaMovement) {
    Vec2 d = ClampToStage(deltaMovement);
    const float length = d.Length();
    if (length > 0.0f) {
        const float halfWidth = HalfBody().x;
        const Vec3 p = transform().Position();
        // The ray starts at the centre, so it reaches half a width beyond the move to cover the
        // leading edge. For a move of 20, half-width 15 and a hit at 25, the factor is (25 - 15) /
        // 20 = 0.5 and the fighter travels 10. A hit within the half-width cancels the move, which
        // keeps the factor from going negative.
        if (const auto hit = engine().Physics().Raycast(p.xy(), d, length + halfWidth, EnemyMask)) {
            d = hit->distance <= halfWidth ? Vec2{} : d * ((hit->distance - halfWidth) / length);
        }
    }
    Translate(d);
}

Vec2 FighterMoveController2D::CalDashPosition(Vec2 opPos) {
    (void)opPos;
    platform::RandomSource& random = engine().Random();
    const float x = random.Range(-1.0f, 1.0f);
    const float y = random.Range(-1.0f, 1.0f);
    const Vec2 direction{x, y};
    const float length = direction.Length();
    // Dividing by a length this close to zero would give a meaningless direction. Otherwise a draw
    // of (0.3, 0.4) has length 0.5 and becomes (12, 16).
    if (length <= kVanishingLength) return {};
    return direction / length * kDashDistance;
}

}  // namespace aura
