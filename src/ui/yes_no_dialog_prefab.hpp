#pragma once
// The pooled "YesNoDialog" object: the shared dialog frame titled "CONFIRM" with "YES" and "NO".
#include "core/engine_names.hpp"

namespace aura {

/// A new YesNoDialog prefab instance with `msg` set and the buttons wired to OnYes and OnNo.
GameObject* BuildYesNoDialog(Engine& engine);

}  // namespace aura
