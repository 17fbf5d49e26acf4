#pragma once
// The pooled "AchievementDialog" object: the shared dialog frame titled "ACHIEVEMENTS" holding one
// achievement card (the advert icon, its name and goal, the progress bar with "CurrentAdsWatched" beside
// it, and a tick once complete), a line on what counts, and one "BackButton".
#include "core/engine_names.hpp"

namespace aura {

/// A new AchievementDialog prefab instance with the button wired to OnBack.
GameObject* BuildAchievementDialog(Engine& engine);

}  // namespace aura
