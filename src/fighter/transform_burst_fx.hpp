#pragma once
// The transformation: a burst of light from the body (flash, shock ring, rays) in its first moments,
// then a column of light with sparks streaming up and shock rings rolling out along the ground for
// as long as it is shown. Body space, feet at the origin; tinted with the KI colour.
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
    void Column(FxMesh& mesh, float t) const;
};

}  // namespace aura
