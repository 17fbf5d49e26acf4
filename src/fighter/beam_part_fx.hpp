#pragma once
// One of the three pieces of a KI beam. The muzzle sits at the hands and spans local x 0..width;
// the body spans 0..width from its left end, and the beam skill stretches it by its horizontal
// scale while scrolling its energy pattern through `textureScale` and `textureOffset` (pattern
// coordinate = local fraction * scale + offset, as a scrolled texture would be); the tip spans
// -width..0, so it can be placed at the beam's far end.
#include <cstdint>

#include "fighter/effect_visual.hpp"

namespace aura {

enum class BeamPart : std::uint8_t { Muzzle, Body, Tip };

class BeamPartFx final : public EffectVisual {
public:
    BeamPart part = BeamPart::Body;
    /// World width of the piece at horizontal scale 1 (what the beam measures to lay itself out).
    float width = 40.0f;
    /// Thickness of the drawn beam.
    float height = 26.0f;
    Color glow = Color::Hex(0x58B4FF);
    Vec2 textureScale{1.0f, 1.0f};
    Vec2 textureOffset;

protected:
    void Build(FxMesh& mesh, float t) override;

private:
    void Muzzle(FxMesh& mesh) const;
    void Body(FxMesh& mesh) const;
    void Tip(FxMesh& mesh) const;
    /// The beam's banded cross-section from local x0 to x1.
    void Band(FxMesh& mesh, float x0, float x1, float thickness) const;
};

}  // namespace aura
