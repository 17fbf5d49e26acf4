/*
 * Forwards the panel's booster and fight buttons to BoosterChoice, which works on the widgets this
 * component references. A slot button stores its action in temp before BTN_GetBooter applies it.
 * Opening the panel clears the taken counts first, so the redraw that follows starts from none
 * taken.
 */
#include "menus/dialog_enemy_story.hpp"

#include "save/data_manager.hpp"
#include "ui/audio_manager.hpp"

namespace aura {

// Built anew on each call from the current widget references; the panel keeps no BoosterChoice of
// its own.
BoosterChoice DialogEnemyStory::Choice() {
    return BoosterChoice(engine(), Btn_Booter, IconBooter, QUANTILY, TxTBtn, "[DialogEnemyStory] ");
}

void DialogEnemyStory::OnEnable() {
    RESETBoost();
    mUsed.fill(false);
    UpdateUI();
    Choice().SwitchOff();
}

void DialogEnemyStory::RESETBoost() {
    BoosterChoice::ClearTaken();
    UpdateUI();
}

void DialogEnemyStory::UpdateUI() { Choice().UpdateUI(); }

void DialogEnemyStory::CheckNumBooter() { Choice().CheckNumBooter(); }

void DialogEnemyStory::StatusUseBooter() { Choice().StatusUseBooter(); }

void DialogEnemyStory::BTNpower() { TakeOrReturn(BoosterSlot::Power); }

void DialogEnemyStory::BTNHP() { TakeOrReturn(BoosterSlot::Hp); }

void DialogEnemyStory::BTNKI() { TakeOrReturn(BoosterSlot::Ki); }

void DialogEnemyStory::TakeOrReturn(BoosterSlot slot) {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    temp = BoosterChoice::ActionFor(slot);
    BTN_GetBooter();
}

void DialogEnemyStory::BTN_GetBooter() { Choice().Apply(temp); }

void DialogEnemyStory::HandBackBoosters() {
    // A false result skips both the redraw and the save.
    if (!Choice().HandBack()) return;
    UpdateUI();
    DataManager::I()->SaveGameData();
}

void DialogEnemyStory::OnNext() { BoosterChoice::StartFight(engine(), numbershowAds); }

}  // namespace aura
