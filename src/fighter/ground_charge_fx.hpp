#pragma once
// The two ground effects of charging KI on the ground: a glowing pool of light under the feet with
// rings rolling out and dust blown away from it, and a scatter of rocks and light streaks lifting
// off. Drawn flat on the ground line (origin at the feet); loops while the aura is shown. The pool has
// a coloured body drawn alpha-blended under its light, so it keeps the KI colour on a bright stage;
// the dust and rocks keep their own colours whatever the tint.
#include <cstdint>

#include "fighter/effect_visual.hpp"

namespace aura {

enum class GroundChargeLook : std::uint8_t { GlowPool, Lift };

class GroundChargeFx final : public EffectVisual {
public:
    GroundChargeLook look = GroundChargeLook::GlowPool;
    float radius = 46.0f;

protected:
    void Build(FxMesh& mesh, float t) override;

private:
    void GlowPool(FxMesh& mesh, float t) const;
    void BlownDust(FxMesh& mesh, float t) const;
    void Lift(FxMesh& mesh, float t) const;
};

}  // namespace aura
