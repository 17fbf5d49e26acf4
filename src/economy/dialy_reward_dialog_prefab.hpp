#pragma once
// The pooled "DialyRewardDialog" object: the shared dialog frame titled "DAILY REWARD" with six day
// cards of zeni ("Day1" to "Day6") beside a tall day-7 card ("Day7") where the prize fighter idles, a
// "ClaimButton" on the foot and a "CloseButton" in the corner. Each card carries its "Reached" look and
// its "Claimed" tick, both hidden until the dialog's Setup shows them.
#include "core/engine_names.hpp"

namespace aura {

/// A new DialyRewardDialog prefab instance with every element set and both buttons wired.
GameObject* BuildDialyRewardDialog(Engine& engine);

}  // namespace aura
