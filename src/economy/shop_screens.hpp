#pragma once
// The shop screens in one call: the fighter shop and the exchange shop, the fighter offer dialog and
// the two dialogs that show what a purchase paid.
#include "core/engine_names.hpp"

namespace aura {

/// Registers the ShopView and IAPShopView screens in the "ViewManager" pool and the
/// BuyACharacterDialog, BuyZeniDialog and BuyDiamondDialog dialogs in the "DialogManager" pool of
/// `engine`'s current scene, and gives the main menu its hook for the shop it opens
/// (MenuView::economyHooks.shopOpened: the shop clears the markers of the last fighter chosen). Call it
/// while building the scene that holds the view and dialog managers (the pools belong to that scene),
/// before the view manager shows its first view. A second call keeps the first registrations.
/// UnlockFighterView has no place in the view table and is not registered; BuildUnlockFighterView
/// builds it for a scene that shows it itself.
void RegisterShopScreens(Engine& engine);

}  // namespace aura
