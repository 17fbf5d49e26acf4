/*
 * Takes the time since the stored free spin off the cooldown, first repairing a stamp that lies in
 * the future.
 */
#include "economy/casino_cooldown.hpp"

#include <cmath>

#include "core/game_config.hpp"
#include "save/data_manager.hpp"
#include "save/date_time_helper.hpp"

namespace aura {

int CasinoCooldown::Remaining() {
    DataManager* data = DataManager::I();
    if (!data->saveData) return GameConfig::CASINO_TIME_COOLDOWN;
    const platform::DateTime now = DateTimeHelper::GetTimeNow();
    double elapsed = now.SecondsSince(data->saveData->lastFreeCasino);
    if (elapsed < 0.0) {
        data->saveData->lastFreeCasino = now;
        data->SaveGameData();
        elapsed = 0.0;
    }
    // Rounding up keeps the last fraction counting: 0.2 seconds left gives 1, so 0 appears only
    // once the full cooldown has passed.
    const double remaining = std::ceil(static_cast<double>(GameConfig::CASINO_TIME_COOLDOWN) - elapsed);
    return remaining > 0.0 ? static_cast<int>(remaining) : 0;
}

}  // namespace aura
