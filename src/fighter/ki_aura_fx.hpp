#pragma once
// The KI aura round a fighter's body: a soft glow, a crown of flame tongues licking upwards and a
// brighter inner rim, flickering every frame; the super aura adds crackling arcs. Drawn in the
// fighter's body space with the feet at the origin; the spawner tints it with the KI colour.
#include "fighter/effect_visual.hpp"

namespace aura {

class KiAuraFx final : public EffectVisual {
public:
    /// Height of the body it surrounds, in world units.
    float bodyHeight = 62.0f;
    float halfWidth = 24.0f;
    int tongueCount = 16;
    /// Crackling arcs round the body (the super aura and the top power levels).
    bool electric = false;

protected:
    void Build(FxMesh& mesh, float t) override;

private:
    void Tongue(FxMesh& mesh, Vec2 base, float lean, float length, float width, Color root, Color tip) const;
    void Arc(FxMesh& mesh, int index) const;
};

}  // namespace aura
