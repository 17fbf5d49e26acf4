/*
 * Passes the dialog's button presses on to a BoosterChoice built over its own elements. A use
 * button stores an action code in temp, and BTN_GetBooter then applies it.
 */
#include "economy/booster_dialog.hpp"

#include "platform/ui/button.hpp"
#include "save/data_manager.hpp"
#include "ui/dialog_manager.hpp"

namespace aura {

BoosterChoice BoosterDialog::Choice() {
    return BoosterChoice(engine(), Btn_Booter, IconBooter, QUANTILY, TxTBtn, "[BoosterDialog] ");
}

void BoosterDialog::Start() {
    // A later dialog leaves the slot to the first one while that one is still alive.
    if (!boosterDialog->Get()) boosterDialog = Ref<BoosterDialog>(this);
}

void BoosterDialog::Setup(DialogParamsPtr /*dialogParams*/) {
    RESETBoost();
    mUsed.fill(false);
    UpdateUI();
    Choice().SwitchOff();
}

void BoosterDialog::RESETBoost() {
    BoosterChoice::ClearTaken();
    UpdateUI();
}

void BoosterDialog::UpdateUI() { Choice().UpdateUI(); }

void BoosterDialog::CheckNumBooter() { Choice().CheckNumBooter(); }

void BoosterDialog::StatusUseBooter() { Choice().StatusUseBooter(); }

void BoosterDialog::BTNpower() { UseOrReturn(BoosterSlot::Power); }

void BoosterDialog::BTNHP() { UseOrReturn(BoosterSlot::Hp); }

void BoosterDialog::BTNKI() { UseOrReturn(BoosterSlot::Ki); }

void BoosterDialog::UseOrReturn(BoosterSlot kind) {
    PlayClickSound();
    // Must be set before BTN_GetBooter, which acts on whatever code temp holds.
    temp = BoosterChoice::ActionFor(kind);
    BTN_GetBooter();
}

void BoosterDialog::BTN_GetBooter() { Choice().Apply(temp); }

void BoosterDialog::OnNext() {
    for (const Ref<platform::Button>& use : Btn_Booter) {
        if (platform::Button* button = use.Get()) button->interactable = true;
    }
    BoosterChoice::StartFight(engine(), numbershowAds);
}

void BoosterDialog::OnBack() {
    // Hands back before the reset: RESETBoost clears the in-use counts, and after it there would
    // be nothing left to return to the stock.
    Choice().HandBack();
    RESETBoost();
    // RESETBoost leaves the record unsaved, so the cleared counts are written here.
    if (DataManager::I()->saveData) DataManager::I()->SaveGameData();
    PlayClickSound();
    DialogManager::Hide();
}

}  // namespace aura
