#pragma once
// The daily screens in one call: the daily login reward, the daily task panel, the small login bonus
// and the booster offer before a fight.
#include "core/engine_names.hpp"

namespace aura {

/// Registers the DialyRewardDialog, Quests, DailyLoginDialog and BoosterDialog dialogs in the
/// "DialogManager" pool of `engine`'s current scene, and gives the main menu its hook for refreshing
/// the task panel it opens (MenuView::economyHooks.refreshDailyTasks). Call it while building the scene
/// that holds the dialog manager (the pool belongs to that scene), before the main menu is first set up.
/// A second call keeps the first registrations.
void RegisterDailyScreens(Engine& engine);

}  // namespace aura
