#pragma once
// The transformation: a burst of light from the body (flash, shock ring, rays) in its first moments,
// then for as long as it is shown a rippling column of light over a crown of tall flames, sparks
// streaming up, lightning crackling round the body and shock rings rolling out along the ground. The
// flames and column have a coloured body drawn alpha-blended under their light, so the colour holds on
// a bright stage. Body space, feet at the origin; tinted with the KI colour.
#include "fighter/effect_visual.hpp"

namespace aura {

class TransformBurstFx final : public EffectVisual {
public:
    float bodyHeight = 62.0f;
    /// Seconds of the opening burst.
    float burstTime = 0.5f;

protected:
    void Build(FxMesh& mesh, float t) override;

private:
    void Burst(FxMesh& mesh, float k) const;
    void Column(FxMesh& mesh, float grow) const;
    void Flames(FxMesh& mesh, float grow, float alpha) const;
    void Sparks(FxMesh& mesh, float t, float grow) const;
    void Lightning(FxMesh& mesh) const;
    void GroundRings(FxMesh& mesh, float t) const;
};

}  // namespace aura
