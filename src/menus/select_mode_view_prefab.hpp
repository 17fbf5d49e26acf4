#pragma once
// The pooled "SelectModeView" object: the title bar with back button and zeni chip, the four mode cards
// down the left (story, versus, survival, training, each with its highlight frame) and, on the right,
// the chosen mode's panel: name, rule, reward, the difficulty button and GO.
#include "core/engine_names.hpp"

namespace aura {

/// A new SelectModeView prefab instance with the view's fields set and every button wired to its
/// handler (mode card i calls OnSelectMode(i)).
GameObject* BuildSelectModeView(Engine& engine);

}  // namespace aura
