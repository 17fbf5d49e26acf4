#pragma once
// The beam's gathering glow at the hands: motes drawn in from all round towards a pulsing core that
// swells over the charge, over a coloured body drawn alpha-blended so it keeps its colour on a bright
// stage. Loops until the state takes it back at launch.
#include "fighter/effect_visual.hpp"

namespace aura {

class ChargeGlowFx final : public EffectVisual {
public:
    float radius = 12.0f;
    float gatherRadius = 40.0f;
    int moteCount = 14;
    Color glow = Color::Hex(0x6CC8FF);

protected:
    void Build(FxMesh& mesh, float t) override;
};

}  // namespace aura
