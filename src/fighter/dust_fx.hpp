#pragma once
// Dust and smoke kicked up by the feet: a jump's puff, a dash's trail, a landing's cloud. Soft,
// alpha-blended puffs that swell, drift and thin out over the run. Origin at the feet, x forward
// (the spawner mirrors the object with the fighter's facing).
#include "fighter/effect_visual.hpp"

namespace aura {

/// The look of one kind of dust, in world units.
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
    Color tint = Color::Hex(0xC9B9A0, 0.75f);
};

class DustFx final : public EffectVisual {
public:
    DustStyle style;

protected:
    void Build(FxMesh& mesh, float t) override;
};

}  // namespace aura
