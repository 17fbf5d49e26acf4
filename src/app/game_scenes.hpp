#pragma once
// The game's four scenes by build index: boot, empty, main (menus) and the fight.
#include "platform/engine/engine.hpp"

namespace aura {

void RegisterGameScenes(platform::Engine& engine);

}  // namespace aura
