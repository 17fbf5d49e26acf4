/*
 * Pays the fixed bonus while the dialog is being set up, not on the button, so OnOK has nothing
 * left to do but click and hide.
 */
#include "economy/daily_login_dialog.hpp"

#include "menus/menu_view.hpp"
#include "platform/system/log.hpp"
#include "save/data_manager.hpp"
#include "ui/dialog_manager.hpp"

namespace aura {

void DailyLoginDialog::Setup(DialogParamsPtr /*dialogParams*/) {
    DataManager* data = DataManager::dataManager->Get();
    if (!data || !data->saveData) {
        platform::Log::Error("[DailyLoginDialog] The player data is not loaded; no bonus is paid");
        return;
    }
    data->AddZeni(kBonusZeni);
    // Comes after the payment so the menu retypes the new balance.
    if (MenuView* menu = MenuView::menuView->Get()) menu->updatecointxt();
}

void DailyLoginDialog::OnOK() {
    PlayClickSound();
    DialogManager::Hide();
}

}  // namespace aura
