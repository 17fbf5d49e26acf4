#pragma once
// The pooled "MenuView" object: the arena backdrop with the game's emblem on the left (placed by
// MenuIcon), the title bar with the settings button, the zeni chip and its exchange-shop "+", the big
// start button, four section buttons, the row of daily buttons wearing their markers and, at the right
// edge, the slot the online gift fills (MenuView::EconomyHooks::buildGiftOnline).
#include "core/engine_names.hpp"

namespace aura {

/// A new MenuView prefab instance with every element wired: the view's fields, the buttons to MenuView's
/// handlers, and the settings and "+" buttons to the onsetting component on the same object.
GameObject* BuildMenuView(Engine& engine);

}  // namespace aura
