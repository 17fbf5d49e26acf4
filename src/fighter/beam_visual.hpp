#pragma once
// The root of the "fx_beam" template: finds its three pieces (children "startPoint", "midPoint",
// "endPoint", each with a BeamPartFx) and lays them out for a beam length, the way the beam skill
// grows it. The skill may call SetLength each frame or place the pieces itself; the layout is the same.
#include "core/engine_names.hpp"
#include "fighter/beam_part_fx.hpp"

namespace aura {

class BeamVisual final : public Component {
public:
    Ref<BeamPartFx> muzzle;
    Ref<BeamPartFx> body;
    Ref<BeamPartFx> tip;

    /// Muzzle plus tip: the shortest beam, with a body of no length.
    float MinLength() const;
    /// Puts the tip `length` - 1 along the beam's local x (its far edge one unit short, as the skill
    /// places it), stretches the body over the gap between muzzle and tip and scrolls its pattern by
    /// `scrollX` (the skill passes game time * -5). Pieces that are gone are skipped.
    void SetLength(float length, float scrollX);

protected:
    /// Takes the pieces from the children when the template did not set them.
    void Awake() override;
};

}  // namespace aura
