/*
 * Two click handlers: one shows a dialog over the current view, the other leaves for another view
 * behind the cover.
 */
#include "menus/onsetting.hpp"

#include "menus/menu_screens.hpp"
#include "ui/dialog_manager.hpp"

namespace aura {

void onsetting::setting() {
    PlayMenuSound(MenuSoundIndex::CLICK);
    DialogManager::Show(DialogIndex::OnSetting);
}

void onsetting::OnIAP() {
    PlayMenuSound(MenuSoundIndex::CLICK);
    CoverAndSwitch(ViewIndex::IAPShopView, "onsetting");
}

}  // namespace aura
