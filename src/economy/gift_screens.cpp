/*
 * Connects the gift features to the dialog manager and the main menu by registering builder
 * functions and filling the menu's hooks. Registration builds no dialog and no button itself.
 */
#include "economy/gift_screens.hpp"

#include "economy/achievement_dialog_prefab.hpp"
#include "economy/gift_online_controller_prefab.hpp"
#include "economy/gift_online_manager.hpp"
#include "economy/noel_gift_dialog_prefab.hpp"
#include "economy/noel_gift_manager.hpp"
#include "economy/rating_dialog_prefab.hpp"
#include "menus/menu_view.hpp"
#include "ui/dialog_manager.hpp"

namespace aura {

void RegisterGiftScreens(Engine& engine) {
    DialogManager::RegisterDialogPrefab(engine, DialogIndex::NoelGiftDialog, BuildNoelGiftDialog);
    DialogManager::RegisterDialogPrefab(engine, DialogIndex::AchievementDialog, BuildAchievementDialog);
    DialogManager::RegisterDialogPrefab(engine, DialogIndex::RatingDialog, BuildRatingDialog);
    MenuView::EconomyHooks& hooks = *MenuView::economyHooks;
    hooks.buildGiftOnline = BuildGiftOnlineButton;
    // The lambdas capture nothing and look the manager up when the hook runs, not at registration.
    hooks.registerGiftSaveData = [] { NoelGiftManager::I().RegisterSaveData(); };
    hooks.initGift = [] { NoelGiftManager::I().Init(); };
}

// If a manager already lives, the new one's Awake destroys this holder, so callers should not keep
// the returned pointer then.
GameObject* BuildGiftOnline(Engine& engine, GameObject* parent) {
    GameObject* holder = engine.CreateGameObject("GiftOnlineManager", parent);
    holder->AddComponent<GiftOnlineManager>();
    return holder;
}

}  // namespace aura
