#pragma once
// The gifts in two calls: the online gift's manager, which counts play time from boot on, and the
// screens — the online gift's button and pop-up on the main menu, the seasonal gift, the advert
// achievement and the rating request.
#include "core/engine_names.hpp"

namespace aura {

/// Registers the NoelGiftDialog, AchievementDialog and RatingDialog dialogs in the "DialogManager" pool
/// of `engine`'s current scene and gives the main menu its gift hooks (MenuView::economyHooks):
/// buildGiftOnline (the gift button and pop-up, built into every new menu instance), and
/// registerGiftSaveData / initGift (the seasonal gift's save block, around the menu's load of the save
/// files). Call it while building the scene that holds the dialog manager, before the main menu is first
/// spawned: a menu built earlier has no gift button. A second call keeps the first registrations.
void RegisterGiftScreens(Engine& engine);

/// Makes the online gift's manager on a new object "GiftOnlineManager" under `parent` (null: a root of
/// the current scene) and keeps it across scene loads — with `parent`'s root, which should therefore be
/// an object kept anyway (the boot scene's GlobalGUI). Call it once, while building the boot scene; a
/// later call makes a manager that removes itself at once. Answers the new object.
GameObject* BuildGiftOnline(Engine& engine, GameObject* parent);

}  // namespace aura
