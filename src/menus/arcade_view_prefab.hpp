#pragma once
// The pooled "ArcadeView" object: the arena backdrop and title bar (back button, mode name, zeni chip),
// the chosen fighter's stage card on the left with the fight button under the name, and the roster
// grid filling the rest.
#include "core/engine_names.hpp"

namespace aura {

/// A new ArcadeView prefab instance with the view's fields and both buttons wired.
GameObject* BuildArcadeView(Engine& engine);

}  // namespace aura
