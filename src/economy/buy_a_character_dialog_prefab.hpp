#pragma once
// The pooled "BuyACharacterDialog" object: the fighter offer.
#include "core/engine_names.hpp"

namespace aura {

/// A new BuyACharacterDialog prefab instance: the shared dialog frame titled with the fighter's name,
/// the figure on its left, statistics, price and the explanation line on its right, the try, watch and
/// buy buttons along the foot and a close button in the corner. setbtn is kAdvertsUnlock.
GameObject* BuildBuyACharacterDialog(Engine& engine);

}  // namespace aura
