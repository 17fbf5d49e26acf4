#pragma once
// The pooled "CasinoView" object: the lucky spin titled "LUCKY SPIN".
#include "core/engine_names.hpp"

namespace aura {

/// A new CasinoView prefab instance: the menus' backdrop and title bar with the back button and both
/// balances, the wheel of eight slots (coins, the prize fighter's portrait, booster emblems) under a
/// pointer, the prize fighter's card and the three spin buttons (free or zeni, diamonds, advert).
/// Carries the slot weights ArrSpin; buttons are wired.
GameObject* BuildCasinoView(Engine& engine);

}  // namespace aura
