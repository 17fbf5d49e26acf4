#pragma once
// Dust and smoke kicked up by the feet: a jump's puff, a dash's trail, a landing's cloud, the crash of a
// body on the ground. Cartoon puffs with a body and a soft rim (a shaded underside, a lit top) that
// swell, drift and thin out over the run, an optional ring of dust rolling out flat along the ground,
// and grit thrown up in arcs. Alpha-blended. Origin at the feet, x forward (the spawner mirrors the
// object with the fighter's facing).
#include "fighter/effect_visual.hpp"

namespace aura {

/// The look of one kind of dust, in world units. A count or radius of 0 leaves that part out.
struct DustStyle {
    int puffCount = 6;
    /// Puffs start within this distance of the origin along x.
    float spread = 14.0f;
    /// How far the puffs travel along x over the run: both ways when `bothWays`, else backwards.
    float drift = 26.0f;
    bool bothWays = true;
    float rise = 10.0f;
    float puffRadius = 7.0f;
    float growth = 1.8f;  ///< puff radius at the end over its start
    /// The flat ring of dust a landing pushes out, at its widest.
    float groundRingRadius = 0.0f;
    int gritCount = 0;
    float gritThrow = 30.0f;  ///< how high the grit flies
    Color tint = Color::Hex(0xD2C2A6, 0.85f);
};

class DustFx final : public EffectVisual {
public:
    DustStyle style;

protected:
    void Build(FxMesh& mesh, float t) override;

private:
    void Puffs(FxMesh& mesh, float t, float fade) const;
    void GroundRing(FxMesh& mesh, float t) const;
    void Grit(FxMesh& mesh, float t) const;
};

}  // namespace aura
