#pragma once
// The pooled "DailyLoginDialog" object: the shared dialog frame titled "DAILY BONUS" with a welcome
// message, the 15-zeni bonus under it and one "OkButton".
#include "core/engine_names.hpp"

namespace aura {

/// A new DailyLoginDialog prefab instance with the button wired to OnOK.
GameObject* BuildDailyLoginDialog(Engine& engine);

}  // namespace aura
