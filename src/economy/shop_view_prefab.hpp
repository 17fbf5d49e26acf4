#pragma once
// The pooled "ShopView" object: the fighter shop titled "HEROES".
#include "core/engine_names.hpp"

namespace aura {

/// A new ShopView prefab instance: the menus' backdrop and title bar with the back button, the owned
/// count and the zeni balance; the fighter's stage card on the left (figure, name, HP and KI, and the
/// Unlock and Lock panels); the roster grid on the right. Buttons are wired to the view.
GameObject* BuildShopView(Engine& engine);

}  // namespace aura
