/*
 * Drives a beam made of a start, a middle and an end piece whose total length grows every frame.
 * StartSkill measures the pieces once and resets the length; Update then adds to that length, lets
 * Layout place the tip and the collider, and stretches the middle piece itself. Everything is
 * derived from currentDistance, so it must be changed before Layout runs.
 */
#include "fighter/finger_beam.hpp"

#include "fighter/effect_pool.hpp"

namespace aura {

namespace {

Ref<BeamPartFx> PieceUnder(const GameObject& root, std::string_view child) {
    const GameObject* piece = root.FindChild(child);
    // A missing child gives an empty reference, which WidthOf later counts as width 0.
    return piece ? Ref<BeamPartFx>(piece->GetComponent<BeamPartFx>()) : Ref<BeamPartFx>();
}

float WidthOf(const Ref<BeamPartFx>& piece) { return piece ? piece->width : 0.0f; }

}  // namespace

void FingerBeam::AddTo(GameObject& object) {
    auto* box = object.AddComponent<platform::BoxCollider2D>(object.engine().Physics());
    auto* beam = object.AddComponent<FingerBeam>();
    beam->moveSpeed = kTemplateSpeed;
    if (const GameObject* body = object.FindChild("midPoint")) {
        if (const auto* piece = body->GetComponent<BeamPartFx>()) beam->height = piece->height;
    }
    // Without a positive drawn height the collider keeps its own.
    box->size = {box->size.x, beam->height > 0.0f ? beam->height : box->size.y};
}

void FingerBeam::OnSpawned() { sourcePool = &FightEffectPool(engine()); }

void FingerBeam::Measure() {
    // Pieces assigned beforehand are kept; only empty references are searched for by name.
    if (!startPoint) startPoint = PieceUnder(gameObject(), "startPoint");
    if (!midPoint) midPoint = PieceUnder(gameObject(), "midPoint");
    if (!endPoint) endPoint = PieceUnder(gameObject(), "endPoint");
    startSprWidth = WidthOf(startPoint);
    midSprWidth = WidthOf(midPoint);
    endSprWidth = WidthOf(endPoint);
    currentMaterial = midPoint;
    boxCollider2D = gameObject().GetComponent<platform::BoxCollider2D>();
    measured_ = true;
}

void FingerBeam::StartSkill(BaseCharacter& newOwner) {
    BaseSkill::StartSkill(newOwner);
    hitedId.clear();
    if (!measured_) Measure();
    // This length makes the stretch in Update exactly 1: widths 10, 20 and 10 give 40, and (40 -
    // 10 - 10) / 20 = 1.
    currentDistance = startSprWidth + midSprWidth + endSprWidth;
    moveDirection = transform().LossyScale().x > 0.0f ? 1.0f : -1.0f;
    Layout();
    if (BeamPartFx* body = midPoint.Get()) body->transform().localScale.x = 1.0f;
    // A pooled beam keeps the stretch of its last flight; show the fresh one from the first frame.
    if (BeamPartFx* material = currentMaterial.Get()) material->textureScale = {1.0f, 1.0f};
}

void FingerBeam::Update() {
    if (!measured_) return;
    currentDistance += moveSpeed * engine().Time().deltaTime;
    Layout();
    // Guards the division below; the tip and collider have already moved by then.
    if (midSprWidth <= 0.0f) return;
    const float stretch = (currentDistance - startSprWidth - endSprWidth) / midSprWidth;
    if (BeamPartFx* body = midPoint.Get()) body->transform().localScale.x = stretch;
    if (BeamPartFx* material = currentMaterial.Get()) material->textureScale = {stretch, 1.0f};
}

void FingerBeam::Layout() {
    if (BeamPartFx* start = startPoint.Get(); start && endPoint) {
        const Transform& muzzle = start->transform();
        const Vec2 right = muzzle.TransformDirection({1.0f, 0.0f}) * (moveDirection * currentDistance);
        endPoint->transform().SetPosition(muzzle.Position() + Vec3{right.x, right.y, 0.0f});
    }
    if (platform::BoxCollider2D* box = boxCollider2D.Get()) {
        box->size = {currentDistance, box->size.y};
        // Half the length as offset makes the box start at the local origin: length 40 spans 0 to
        // 40.
        box->offset = {currentDistance * 0.5f, 0.0f};
        // Other skills query this frame; they must see the beam where it is drawn.
        box->SyncTransform();
    }
}

}  // namespace aura
