#pragma once
// The pooled "BuyZeniDialog" and "BuyDiamondDialog" objects: what a purchase paid, with an OK button.
#include "core/engine_names.hpp"

namespace aura {

/// The shared dialog frame titled "SUCCESS" with a large zeni coin over the amount ("x100").
GameObject* BuildBuyZeniDialog(Engine& engine);
/// The same with a diamond.
GameObject* BuildBuyDiamondDialog(Engine& engine);

}  // namespace aura
