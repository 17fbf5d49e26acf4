/*
 * Registers the builders of the shop views and dialogs with their managers, and gives the main
 * menu a callback into the open shop. The callback looks the shop up when it runs, so it can be
 * installed before a shop exists.
 */
#include "economy/shop_screens.hpp"

#include "economy/buy_a_character_dialog_prefab.hpp"
#include "economy/iap_shop_view_prefab.hpp"
#include "economy/shop_received_dialog_prefab.hpp"
#include "economy/shop_view.hpp"
#include "economy/shop_view_prefab.hpp"
#include "menus/menu_view.hpp"
#include "ui/dialog_manager.hpp"
#include "ui/view_manager.hpp"

namespace aura {

void RegisterShopScreens(Engine& engine) {
    ViewManager::RegisterViewPrefab(engine, ViewIndex::ShopView, BuildShopView);
    ViewManager::RegisterViewPrefab(engine, ViewIndex::IAPShopView, BuildIAPShopView);
    DialogManager::RegisterDialogPrefab(engine, DialogIndex::BuyACharacterDialog, BuildBuyACharacterDialog);
    DialogManager::RegisterDialogPrefab(engine, DialogIndex::BuyZeniDialog, BuildBuyZeniDialog);
    DialogManager::RegisterDialogPrefab(engine, DialogIndex::BuyDiamondDialog, BuildBuyDiamondDialog);
    MenuView::economyHooks->shopOpened = [](int lastHeroChoose) {
        // The slot stays empty until a shop has been set up, and then there is nothing to clear.
        if (ShopView* shop = ShopView::shopView->Get()) shop->checkhideitem(lastHeroChoose);
    };
}

}  // namespace aura
