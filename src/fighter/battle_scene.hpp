#pragma once
// The fight scene as the game loads it (SceneIndex::Battle): what it holds and in which order it is
// made, so that every part finds the ones it needs when it wakes.
#include "core/engine_names.hpp"

namespace aura {

class BattleScene {
public:
    /// Builds the fight scene into the current (just emptied) scene: the camera rig, the audio player
    /// unless one was kept across the load, the HUD, and last the fight controller, which makes the
    /// effect pool at once and the stage and both fighters on the scene's first frame from the match
    /// flow's choices. Nothing else is needed from the caller; the match flow, the data tables and the
    /// loading panels come from the boot scene.
    static void Build(Engine& engine);
};

}  // namespace aura
