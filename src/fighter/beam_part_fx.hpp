#pragma once
// One of the three pieces of a KI beam. The muzzle sits at the hands and spans local x 0..width: a
// ball of light with a turning lens flare. The body spans 0..width from its left end, and the beam
// skill stretches it by its horizontal scale while scrolling its energy pattern through
// `textureScale` and `textureOffset` (pattern coordinate = local fraction * scale + offset, as a
// scrolled texture would be): rippling edges, streaks and bands that slide along the beam. The tip
// spans -width..0, so it can be placed at the beam's far end: a bulging head with a shock front.
// Each piece has a coloured sheath drawn alpha-blended under its additive light, so the beam keeps
// its colour over a bright stage.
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
    /// The beam's banded cross-section from local x0 to x1 in `segments` slices; `ripple` swells and
    /// narrows the edges along the scrolled pattern.
    void Band(FxMesh& mesh, float x0, float x1, float thickness, int segments, float ripple) const;
    /// The scrolling streaks and cross bands of the body.
    void Energy(FxMesh& mesh) const;
    /// A ball of the beam's light: coloured rim, glow, white core.
    void Ball(FxMesh& mesh, Vec2 centre, float radius, float flick) const;
    /// Pattern coordinate of local x on the body.
    float Pattern(float x) const { return x / width * textureScale.x + textureOffset.x; }
};

}  // namespace aura
