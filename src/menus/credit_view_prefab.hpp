#pragma once
// The pooled "CreditView" object: the title bar with its back button and a panel listing the studio's
// teams by role, under the game's name. It has a canvas of its own above the dialogs, since the settings
// dialog it is opened from stays open beneath it.
#include "core/engine_names.hpp"

namespace aura {

/// A new CreditView prefab instance with its back button wired to CreditView::OnClose.
GameObject* BuildCreditView(Engine& engine);

}  // namespace aura
