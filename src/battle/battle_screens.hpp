#pragma once
// The screens around a fight, registered in one call: the pre-fight screen, the pause screen, the
// continue offer and the reward screen.
#include "core/engine_names.hpp"

namespace aura {

/// Registers PrepareFightView, PauseView, Reborn and RewardView in the "ViewManager" pool of `engine`'s
/// current scene. Call it while building the scene that holds the view manager and its pool (the boot
/// scene, whose pool is kept across scenes, so the screens open in the main scene and the fight scene
/// alike). A second call keeps the first registration.
void RegisterBattleScreens(Engine& engine);

}  // namespace aura
