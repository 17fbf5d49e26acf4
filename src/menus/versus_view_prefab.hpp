#pragma once
// The pooled "VersusView" object: the arena backdrop and title bar (back button, mode name, zeni chip),
// side P1's stage card on the left with its done button, side P2's on the right with its own, and the
// roster grid between them, headed by what the step asks for, with the random button at its foot.
#include "core/engine_names.hpp"

namespace aura {

/// A new VersusView prefab instance with the view's fields and every button wired.
GameObject* BuildVersusView(Engine& engine);

}  // namespace aura
