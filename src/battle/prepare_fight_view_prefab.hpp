#pragma once
// The pre-fight screen's scene objects: the arena split into the player's ember side and the opponent's
// steel side by a bright slash, a floor, the two figures with their name plates, the mode across the
// top and "VS" between the fighters.
#include "core/engine_names.hpp"

namespace aura {

/// The pooled "PrepareFightView" object with its PrepareFightView and every reference set.
GameObject* BuildPrepareFightView(Engine& engine);

}  // namespace aura
