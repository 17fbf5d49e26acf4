#pragma once
// Loads the five static data tables once during start-up and keeps them in static slots for the rest
// of the run. A table that cannot be loaded keeps start-up waiting at its step (logged once).
#include "core/engine_names.hpp"
#include "core/singleton_mono.hpp"
#include "data/config_ai.hpp"
#include "data/config_battle_map.hpp"
#include "data/config_daily_mission.hpp"
#include "data/config_fighter.hpp"
#include "data/config_game_mode.hpp"
#include "data/table_slot.hpp"

namespace aura {

class ConfigDataManager : public SingletonMono<ConfigDataManager> {
public:
    static inline TableSlot<ConfigBattleMap> configBattleMap;
    static inline TableSlot<ConfigFighter> configFighter;
    static inline TableSlot<ConfigAI> configAI;
    static inline TableSlot<ConfigGameMode> configGameMode;
    static inline TableSlot<ConfigDailyMission> configDailyMission;

    /// Starts ProgressLoadConfig on this component; `callBack` runs once, in the frame of the last load.
    void Init(Callback callBack);
    /// Loads the tables in order, each in the frame of its step, waiting frame after frame while one is
    /// missing; then calls back, waits one frame and ends.
    Routine ProgressLoadConfig(Callback callBack);
};

}  // namespace aura
