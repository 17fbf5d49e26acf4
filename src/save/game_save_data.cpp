/*
 * Supplies the record's balance access, its starting state for a new player and the unlock append.
 * Balances are not held in the object: each read or write goes to a sealed entry, so two records
 * would share them.
 */
#include "save/game_save_data.hpp"

#include "data/config_data_manager.hpp"
#include "platform/system/log.hpp"
#include "save/sealed_prefs.hpp"

namespace aura {

int GameSaveData::zeni() const { return SealedPrefs::GetInt(kZeniKey, 0); }
void GameSaveData::zeni(int value) { SealedPrefs::SetInt(kZeniKey, value); }
int GameSaveData::diamond() const { return SealedPrefs::GetInt(kDiamondKey, 0); }
void GameSaveData::diamond(int value) { SealedPrefs::SetInt(kDiamondKey, value); }

void GameSaveData::InitData() {
    dayLogin = 0;
    rewardVideoView = 0;
    lastHeroChoose = 0;
    playedDay = 0;
    lastFreeCasino = DateTimeHelper::AddYears(DateTimeHelper::GetTimeNow(), -1);
    unlockCharacter.emplace();
    if (!ConfigDataManager::configFighter) {
        platform::Log::Error("save record: the fighter table is not loaded; a new record starts with no fighters");
        return;
    }
    for (const ConfigFighterRecord& fighter : ConfigDataManager::configFighter->records) {
        // A price of 0 in another currency does not make a starting fighter.
        if (fighter.price_type == CurrencyType::ZENIE && fighter.unlock_price == 0) {
            unlockCharacter->push_back(fighter.name);
        }
    }
}

void GameSaveData::UnlockNewCharacter(const std::string& name) {
    // Covers a record that InitData or a read has not yet given a list.
    if (!unlockCharacter) unlockCharacter.emplace();
    unlockCharacter->push_back(name);
}

}  // namespace aura
