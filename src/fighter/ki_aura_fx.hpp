#pragma once
// The KI aura round a fighter's body: a soft glow, a crown of flame tongues licking upwards over a
// coloured flame body (alpha-blended, so the aura keeps its colour over a bright stage), a brighter
// inner rim and sparks streaming up, flickering every frame. The super aura, worn for good once the
// fighter has transformed and shown over its other auras, is only a faint sheath of the same crown with
// sparks and crackling arcs. Drawn in the fighter's body space with the feet at the origin; the spawner
// tints the charge aura with the KI colour.
#include "fighter/effect_visual.hpp"

namespace aura {

class KiAuraFx final : public EffectVisual {
public:
    /// Height of the body it surrounds, in world units.
    float bodyHeight = 62.0f;
    float halfWidth = 24.0f;
    int tongueCount = 16;
    int sparkCount = 8;
    /// The super aura's look: a faint sheath with crackling arcs round the body.
    bool electric = false;

protected:
    void Build(FxMesh& mesh, float t) override;

private:
    /// The outer crown, `widen` times as wide and `reach` times as tall as the drawn aura's.
    void Crown(FxMesh& mesh, float widen, float reach, Color root, Color tip) const;
    void Sparks(FxMesh& mesh, float t) const;
    void Arc(FxMesh& mesh, int index) const;
};

}  // namespace aura
