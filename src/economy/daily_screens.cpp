/*
 * Connects the economy dialogs to the rest of the game by handing each prefab builder to the
 * dialog manager under its index and giving the menu a hook that refreshes the daily task panel.
 */
#include "economy/daily_screens.hpp"

#include "economy/booster_dialog_prefab.hpp"
#include "economy/daily_login_dialog_prefab.hpp"
#include "economy/daily_task_panel.hpp"
#include "economy/daily_task_panel_prefab.hpp"
#include "economy/dialy_reward_dialog_prefab.hpp"
#include "menus/menu_view.hpp"
#include "ui/dialog_manager.hpp"

namespace aura {

void RegisterDailyScreens(Engine& engine) {
    DialogManager::RegisterDialogPrefab(engine, DialogIndex::DialyRewardDialog, BuildDialyRewardDialog);
    DialogManager::RegisterDialogPrefab(engine, DialogIndex::Quests, BuildDailyTaskPanel);
    DialogManager::RegisterDialogPrefab(engine, DialogIndex::DailyLoginDialog, BuildDailyLoginDialog);
    DialogManager::RegisterDialogPrefab(engine, DialogIndex::BoosterDialog, BuildBoosterDialog);
    // The hook captures nothing and looks the panel up on each call, so it holds no pointer that
    // could outlive the panel.
    MenuView::economyHooks->refreshDailyTasks = [] {
        // Before the panel's first start there is none in the slot; it refreshes itself when it starts.
        if (DailyTaskPanel* panel = DailyTaskPanel::dailyTaskPanel->Get()) {
            panel->updatequests();
            panel->SetQuest();
            panel->setConpeteQuete();
        }
    };
}

}  // namespace aura
