#pragma once
// The pooled "IAPShopView" object: the exchange shop titled "SHOP".
#include "core/engine_names.hpp"

namespace aura {

/// A new IAPShopView prefab instance: the menus' backdrop and title bar with the back button and both
/// balances (the zeni chip carries the ShopController), two tabs, the exchange list (two diamond
/// exchanges and 30 zeni for an advert) and the booster list (power, HP, KI at 20 zeni each). Buttons
/// are wired; hide_btn is empty.
GameObject* BuildIAPShopView(Engine& engine);

}  // namespace aura
