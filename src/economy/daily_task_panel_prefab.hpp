#pragma once
// The pooled "Quests" object: the shared dialog frame titled "DAILY TASKS" with seven task rows
// ("Task0" to "Task6", each a DailyTaskItem) and a "CloseButton" in the corner. A row shows what the
// task asks, its progress text and bar, its 100-zeni reward and, in one spot, its "ClaimButton", its
// "WaitMark" or its "DoneMark".
#include "core/engine_names.hpp"

namespace aura {

/// A new DailyTaskPanel prefab instance with every element set and every button wired.
GameObject* BuildDailyTaskPanel(Engine& engine);

}  // namespace aura
