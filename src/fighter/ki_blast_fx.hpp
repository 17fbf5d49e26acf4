#pragma once
// The flying KI blast and the counter blast: a white-hot core in a flickering halo of the blast's
// colour, a tapered trail behind it (local -x: the blast flies along its right direction) that sheds
// sparks drifting back and going out, and sparks circling the core. The core and trail have a coloured
// body drawn alpha-blended under their light, so the blast keeps its colour on a bright stage. Loops for
// as long as the blast flies.
#include "fighter/effect_visual.hpp"

namespace aura {

class KiBlastFx final : public EffectVisual {
public:
    float coreRadius = 7.0f;
    float trailLength = 38.0f;
    int shedCount = 7;
    Color glow = Color::Hex(0x5AB8FF);

protected:
    void Build(FxMesh& mesh, float t) override;

private:
    void Trail(FxMesh& mesh, float t) const;
};

}  // namespace aura
