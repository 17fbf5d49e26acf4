#pragma once
// The new-fighter card's screen object.
#include "core/engine_names.hpp"

namespace aura {

/// A new UnlockFighterView instance named "UnlockFighterView": the menus' backdrop and title bar, the
/// fighter's picture in a glowing frame with its name plate, and the OK button under it, wired to OnOK.
GameObject* BuildUnlockFighterView(Engine& engine);

}  // namespace aura
