/*
 * Finds the next prize fighter by combining the fixed sequence with the roster and the player's
 * unlocks.
 */
#include "economy/casino_prize_fighter.hpp"

#include <algorithm>
#include <cstddef>

#include "data/config_data_manager.hpp"
#include "economy/casino_reward_table.hpp"
#include "save/data_manager.hpp"

namespace aura {

const ConfigFighterRecord* CasinoPrizeFighter::Record(int fighter) {
    const ConfigFighter* table = ConfigDataManager::configFighter.get();
    if (!table || fighter < 0 || fighter >= static_cast<int>(table->records.size())) return nullptr;
    return &table->records[static_cast<std::size_t>(fighter)];
}

bool CasinoPrizeFighter::IsOwned(int fighter) {
    const ConfigFighterRecord* record = Record(fighter);
    // Ownership is stored by name, so the record is needed first; without one the save is not
    // asked.
    return !record || DataManager::I()->IsUnlockCharacter(record->name);
}

int CasinoPrizeFighter::Resolve(int lastWon) {
    const auto& sequence = CasinoRewardTable::kPrizeFighters;
    const int next = CasinoRewardTable::NextPrizeFighter(lastWon);
    // The search only goes forward. After 6 it starts at 15 and, if that is owned, tries 29; an
    // earlier fighter is not offered again.
    for (auto at = std::find(sequence.begin(), sequence.end(), next); at != sequence.end(); ++at) {
        if (!IsOwned(*at)) return *at;
    }
    return CasinoRewardTable::kNoPrizeFighter;
}

}  // namespace aura
