/*
 * Finds a beam's three pieces and lays them out for a given length. Awake fills the references
 * that are still empty, and SetLength then moves the tip and stretches the body.
 */
#include "fighter/beam_visual.hpp"

#include <algorithm>

namespace aura {

namespace {

Ref<BeamPartFx> PieceUnder(const GameObject& root, std::string_view child) {
    const GameObject* piece = root.FindChild(child);
    return piece ? Ref<BeamPartFx>(piece->GetComponent<BeamPartFx>()) : Ref<BeamPartFx>();
}

}  // namespace

void BeamVisual::Awake() {
    if (!muzzle) muzzle = PieceUnder(gameObject(), "startPoint");
    if (!body) body = PieceUnder(gameObject(), "midPoint");
    if (!tip) tip = PieceUnder(gameObject(), "endPoint");
}

float BeamVisual::MinLength() const {
    return (muzzle ? muzzle->width : 0.0f) + (tip ? tip->width : 0.0f);
}

void BeamVisual::SetLength(float length, float scrollX) {
    const float start = muzzle ? muzzle->transform().localPosition.x : 0.0f;
    if (tip) tip->transform().localPosition.x = start + length - 1.0f;
    if (body && body->width > 0.0f) {
        // With 40-wide pieces and length 200, (200 - 80) / 40 gives 3; below MinLength it stays 0
        // instead of mirroring the body.
        const float stretch = std::max(0.0f, (length - MinLength()) / body->width);
        body->transform().localScale.x = stretch;
        body->textureScale.x = stretch;
        body->textureOffset.x = scrollX;
    }
}

}  // namespace aura
