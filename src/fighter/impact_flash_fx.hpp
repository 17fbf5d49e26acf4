#pragma once
// The short bursts of the fight: hit sparks light and heavy, the block spark, the counter flash and
// the hand flash of a KI blast. A white flash in the first frames, a filled cartoon star that pops and
// shrinks (alpha-blended, so it reads on a bright stage as well as a dark one), radial spikes shooting
// out and thinning, a shock ring, sparks flying off and falling, and for the block a hexagonal guard
// shield; everything but the star is additive.
#include "fighter/effect_visual.hpp"

namespace aura {

/// The look of one kind of burst, in world units and seconds (fighters stand about 60 units tall). A
/// size of 0 leaves that part out.
struct ImpactFlashStyle {
    float coreRadius = 10.0f;
    /// The white flash of the first frames.
    float flashRadius = 0.0f;
    int starPoints = 0;
    float starRadius = 0.0f;
    int spikeCount = 8;
    float spikeLength = 22.0f;
    float spikeHalfWidth = 2.5f;
    /// Radius the shock ring reaches at the end of the run.
    float ringRadius = 0.0f;
    int sparkCount = 0;
    float sparkTravel = 30.0f;
    /// How far the sparks drop over the run, as if thrown.
    float sparkFall = 0.0f;
    /// The hexagonal guard of a blocked hit.
    float shieldRadius = 0.0f;
    /// Spikes fan over this many degrees around +x (360 for all round).
    float spread = 360.0f;
    Color hot = Color::White();
    Color edge = Color::Hex(0xFFC040);
};

class ImpactFlashFx final : public EffectVisual {
public:
    ImpactFlashStyle style;

protected:
    void Build(FxMesh& mesh, float t) override;

private:
    void Flash(FxMesh& mesh, float t) const;
    void Star(FxMesh& mesh, float t) const;
    void Spikes(FxMesh& mesh, float t) const;
    void ShockRing(FxMesh& mesh, float t) const;
    void Sparks(FxMesh& mesh, float t) const;
    void Shield(FxMesh& mesh, float t) const;
};

}  // namespace aura
