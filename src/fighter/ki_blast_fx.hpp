#pragma once
// The flying KI blast and the counter blast: a white-hot core in a flickering halo of the blast's
// colour, a tapered trail behind it (local -x: the blast flies along its right direction) and sparks
// circling the core. Loops for as long as the blast flies.
#include "fighter/effect_visual.hpp"

namespace aura {

class KiBlastFx final : public EffectVisual {
public:
    float coreRadius = 7.0f;
    float trailLength = 38.0f;
    Color glow = Color::Hex(0x5AB8FF);

protected:
    void Build(FxMesh& mesh, float t) override;
};

}  // namespace aura
