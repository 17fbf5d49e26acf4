#pragma once
// A template with a placement, as the fighter's effect spawner keeps its aura, dust and spark effects.
#include <string>

#include "core/engine_names.hpp"

namespace aura {

struct FighterEffectItem {
    /// Name of the effect template in the fight-effect pool; empty means none.
    std::string fxTemplate;
    /// Placement in the fighter's body space.
    Vec3 offset;
};

}  // namespace aura
