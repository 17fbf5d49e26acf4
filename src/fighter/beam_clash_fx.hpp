#pragma once
// Where two charged beams meet and push against each other: a flaring white core that throbs with the
// struggle, lightning crackling out of it, sparks sprayed up and down off the meeting line and shock
// rings rolling out, in both beams' colours.
//
// Sits on the charged-beam template as the child "clashPoint" and draws nothing until Meet names the
// opposing beam. From then on, each frame after the beams have grown, it stands midway between the two
// beam heads; it ends by itself when the other beam is gone or the heads have parted, and a beam handed
// out again by the pool starts with no clash.
#include <string_view>

#include "fighter/beam_visual.hpp"
#include "fighter/effect_visual.hpp"

namespace aura {

class BeamClashFx final : public EffectVisual {
public:
    static constexpr std::string_view kChildName = "clashPoint";

    /// Size of the flare, world units.
    float radius = 24.0f;
    /// Beam heads further apart than this have parted: the struggle is over.
    float reach = 80.0f;

    /// Shows the clash of `beam` with `other`, two beam roots (each a BeamVisual with its clash point).
    /// The pair shows one flare: a call for a pair already shown, either way round, changes nothing.
    /// Does nothing for objects that are not such beams.
    static void Meet(GameObject& beam, GameObject& other);
    bool IsClashing() const;
    /// The opposing beam while clashing, else null.
    const BeamVisual* Opponent() const { return other_.Get(); }

protected:
    void Build(FxMesh& mesh, float t) override;
    /// Follows the meeting point once both beams have moved this frame.
    void LateUpdate() override;
    void OnSpawned() override;

private:
    static BeamClashFx* On(GameObject& beam);
    static Vec2 HeadOf(const BeamVisual& beam);
    void End();

    Ref<BeamVisual> own_;
    Ref<BeamVisual> other_;
};

}  // namespace aura
