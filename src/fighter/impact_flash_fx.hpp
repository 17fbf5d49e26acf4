#pragma once
// The short bursts of the fight: hit sparks small and big, the block spark, the counter flash and
// the hand flash of a KI blast. A bright core, radial spikes shooting out and thinning, an optional
// shock ring and flying sparks, all additive.
#include "fighter/effect_visual.hpp"

namespace aura {

/// The look of one kind of burst, in world units and seconds (fighters stand about 60 units tall).
struct ImpactFlashStyle {
    float coreRadius = 10.0f;
    int spikeCount = 8;
    float spikeLength = 22.0f;
    float spikeHalfWidth = 2.5f;
    /// Radius the shock ring reaches at the end of the run; 0 draws none.
    float ringRadius = 0.0f;
    int sparkCount = 0;
    float sparkTravel = 30.0f;
    /// Spikes fan over this many degrees around +x (360 for all round; the block spark faces its attacker).
    float spread = 360.0f;
    Color hot = Color::White();
    Color edge = Color::Hex(0xFFC040);
};

class ImpactFlashFx final : public EffectVisual {
public:
    ImpactFlashStyle style;

protected:
    void Build(FxMesh& mesh, float t) override;
};

}  // namespace aura
