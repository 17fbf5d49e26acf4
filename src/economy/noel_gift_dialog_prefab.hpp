#pragma once
// The pooled "NoelGiftDialog" object: the shared dialog frame titled "SEASONAL GIFT", the seasonal
// fighter on a lit stage at the left, the offer and the countdown at the right, and "OKButton" and
// "ClaimButton" sharing the foot (one of them shows at a time).
#include "core/engine_names.hpp"

namespace aura {

/// A new NoelGiftDialog prefab instance with the buttons wired to OnOK and OnClaim.
GameObject* BuildNoelGiftDialog(Engine& engine);

}  // namespace aura
