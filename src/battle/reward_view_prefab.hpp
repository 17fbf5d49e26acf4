#pragma once
// The reward screen's scene objects: the fight dimmed behind one of two panels. canvasAr (a story win)
// holds the result titles, the reward and boss-bonus lines, the three goal lines each with its star
// socket and star, the total, and the buttons; canvasVus (every other result) holds the result titles,
// the reward, bonus and total lines and the buttons. Every element carries the name the screen's
// rules use.
#include "core/engine_names.hpp"

namespace aura {

/// The pooled "RewardView" object with its RewardView and every reference set; each button calls the
/// handler of its role.
GameObject* BuildRewardView(Engine& engine);

}  // namespace aura
