/*
 * Grows a beam frame by frame, gives its picture and collider the same length, and hits what it
 * overlaps. StartSkill resets the run; each Update then moves the beam before checking hits, so
 * the overlap test works on this frame's layout. In a clash the beam writes its speed into the
 * opposing one, whose next Move subtracts and clears it. The owner's current state learns of the
 * outcome through Report, and after the final hit `isEndSkill` stops Update until the next
 * StartSkill.
 */
#include "fighter/surgebeam.hpp"

#include <cmath>

#include "data/reload_state_param.hpp"
#include "fighter/base_character.hpp"
#include "fighter/effect_pool.hpp"
#include "fighter/fight_effects.hpp"
#include "fighter/hitbox_area.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/physics_world.hpp"

namespace aura {
namespace {

constexpr int kSmallHits = 5;
constexpr double kSmallHitGap = 0.15;
constexpr float kLookAhead = 2000.0f;

Vec2 Flat(Vec3 v) { return {v.x, v.y}; }

void ShowImpact(Engine& engine, const HitData& hit, Vec2 point) {
    if (!hit.hitFx.empty()) FightEffectPool(engine).Spawn(hit.hitFx, {point.x, point.y, 0.0f});
}

}  // namespace

void Surgebeam::Awake() { Measure(); }

void Surgebeam::Measure() {
    visual = gameObject().GetComponent<BeamVisual>();
    boxCollider2D = gameObject().GetComponent<platform::BoxCollider2D>();
    if (!visual) return;
    startSprWidth = visual->muzzle ? visual->muzzle->width : 0.0f;
    midSprWidth = visual->body ? visual->body->width : 0.0f;
    endSprWidth = visual->tip ? visual->tip->width : 0.0f;
    if (height <= 0.0f && visual->body) height = visual->body->height;
}

void Surgebeam::StartSkill(BaseCharacter& newOwner) {
    BaseSkill::StartSkill(newOwner);
    if (!boxCollider2D) Measure();
    const HitData* finalHit = newOwner.GetHitData(HitDataIndexName::ULTIMATE_MOVE_0);
    const HitData* smallHit = newOwner.GetHitData(HitDataIndexName::ULTIMATE_MOVE_1);
    hitData = finalHit ? *finalHit : HitData{};
    hitNormal = smallHit ? *smallHit : HitData{};
    lastHitTime = 0.0;
    hitTime = 0;
    isCheckHitKiBeam = canHitOp = isEndSkill = false;
    currentSpeed = moveSpeed;
    oppSpeed = 0.0f;
    currentDistance = startSprWidth + endSprWidth;
    moveDirection = transform().LossyScale().x > 0.0f ? 1.0f : -1.0f;
    offset = {};
    Layout();
}

void Surgebeam::Layout() {
    if (visual) visual->SetLength(currentDistance, offset.x);
    if (boxCollider2D) {
        boxCollider2D->size = {currentDistance, height};
        // Shifting the centre by half the length keeps the near end at the root: a length of 100
        // covers 0 to 100 along local x.
        boxCollider2D->offset = {currentDistance * 0.5f, 0.0f};
        boxCollider2D->SyncTransform();
    }
}

void Surgebeam::Update() {
    if (isEndSkill) return;
    Move();
    if (!isEndSkill) CheckHits();
}

void Surgebeam::Move() {
    // Growth is the net speed: at 360 against a push of 300, a dt of 0.1 adds 6; a push stronger
    // than the beam's own speed shortens it.
    currentDistance += (currentSpeed - oppSpeed) * engine().Time().deltaTime;
    offset.x = static_cast<float>(engine().Time().time * -5.0);
    Layout();
    oppSpeed = 0.0f;
    // Nothing here ends the skill, so the report repeats on every frame the length stays below the
    // minimum.
    if (currentDistance < startSprWidth + endSprWidth) Report(true, true, true);
}

float Surgebeam::Angle() const {
    return visual && visual->muzzle ? visual->muzzle->transform().Rotation() : transform().Rotation();
}

// The facing sign turns the rotated axis round for a beam mirrored by its scale: angle 0 with a
// sign of -1 gives (-1, 0).
Vec2 Surgebeam::Ahead() const { return Rotate(Vec2{1.0f, 0.0f}, Angle()) * moveDirection; }

void Surgebeam::CheckHits() {
    const Vec2 start = Flat(visual && visual->muzzle ? visual->muzzle->transform().Position() : transform().Position());
    const Vec2 end = visual && visual->tip ? Flat(visual->tip->transform().Position()) : start;
    const Vec2 gap = end - start;
    const float length = std::sqrt(gap.x * gap.x + gap.y * gap.y);
    const auto hits = engine().Physics().OverlapBox(start + gap * 0.5f, {length, height}, Angle(), targetMask);
    for (const platform::RaycastHit& hit : hits) {
        auto* collider = static_cast<platform::BoxCollider2D*>(hit.owner);
        if (collider == nullptr || &collider->gameObject() == &gameObject()) continue;
        GameObject& other = collider->gameObject();
        if (other.CompareTag(FightEffect::KI_BLAST_TAG)) {
            if (auto* blast = other.GetComponent<BaseSkill>()) blast->GetDestroy();
            continue;
        }
        auto* otherBeam = other.CompareTag(FightEffect::KI_BEAM_TAG) ? other.GetComponent<BaseSkill>() : nullptr;
        if (otherBeam != nullptr) {
            // The clash starts once, at the first meeting; the state hears of it a single time.
            if (!isCheckHitKiBeam) {
                // Set before the test below, so the first meeting decides for the rest of the run;
                // if either side has no fighter ahead, `canHitOp` stays false and this beam does
                // no pushing.
                isCheckHitKiBeam = true;
                if (otherBeam->CanHitOppenent() && CanHitOppenent()) {
                    canHitOp = true;
                    otherBeam->OppenentPushSpeed(currentSpeed);
                    Report(false, true, false);
                    return;
                }
            } else if (canHitOp) {
                otherBeam->OppenentPushSpeed(currentSpeed);
                // Leaves the whole pass, so hits listed after the opposing beam are not handled
                // while the beams push.
                return;
            }
        }
        const auto* area = other.GetComponent<HitboxArea>();
        if (area == nullptr || !area->parent) continue;
        const double now = engine().Time().time;
        if (hitTime < kSmallHits) {
            // Skips only this touch; with each gap above 0.15 s, the five small hits spread over
            // more than 0.6 s.
            if (now - lastHitTime <= kSmallHitGap) continue;
            ++hitTime;
            lastHitTime = now;
            area->parent->OnGetHit(hitNormal, {hit.point.x, hit.point.y, 0.0f});
            ShowImpact(engine(), hitNormal, hit.point);
        } else {
            // The gap is not tested here, so the final hit lands on the next touch after the fifth
            // small one.
            isEndSkill = true;
            area->parent->OnGetHit(hitData, {hit.point.x, hit.point.y, 0.0f});
            ShowImpact(engine(), hitData, hit.point);
            Report(true, false, false);
            return;
        }
    }
}

bool Surgebeam::CanHitOppenent() {
    const Vec2 start = Flat(visual && visual->muzzle ? visual->muzzle->transform().Position() : transform().Position());
    // The centre lies 1000 units ahead, so the 2000-unit box begins at the muzzle instead of
    // reaching behind it.
    const Vec2 center = start + Ahead() * (kLookAhead * 0.5f);
    for (const platform::RaycastHit& hit : engine().Physics().OverlapBox(center, {kLookAhead, height}, Angle(), targetMask)) {
        auto* collider = static_cast<platform::BoxCollider2D*>(hit.owner);
        if (collider == nullptr) continue;
        GameObject& other = collider->gameObject();
        if (&other == &gameObject() || other.CompareTag(FightEffect::KI_BLAST_TAG) ||
            other.CompareTag(FightEffect::KI_BEAM_TAG)) {
            continue;
        }
        if (other.GetComponent<HitboxArea>() != nullptr) return true;
    }
    return false;
}

void Surgebeam::Report(bool isEnd, bool isClash, bool isLost) {
    if (!owner || owner->currentState == nullptr) return;
    // The parameter lives on the stack, so the state may use the pointer only during this call.
    const SuperSkillReloadParam param(isEnd, isClash, isLost);
    owner->currentState->ReloadState(&param);
}

}  // namespace aura
