#pragma once
// The computer fighter's behaviour per AI level: distances in world units, chances in percent.
#include <span>
#include <vector>

#include "data/qx_data_table.hpp"

namespace aura {

struct ConfigAIRecord {
    int id = 0;        ///< the AI level
    int diffcult = 0;  ///< the GameDifficult it belongs to
    float melee_range = 0.0f;
    float defend_move_range = 0.0f;
    float strong_atk_range = 0.0f;
    int defend_rate = 0;
    int counter_atk_rate = 0;
    int counter_strong_atk_rate = 0;
    int counter_counter_rate = 0;
    int counter_block_rate = 0;
    int block_counter_rate = 0;
    int melee_rate = 0;
    int atk_combo_rate = 0;
    int atk_strong_rate = 0;
    int counter_tate = 0;
    int stop_atk_rate = 0;
    int dash_counter_rate = 0;
    int dash_atk_combo_rate = 0;
    int dash_atk_strong_rate = 0;
    int dash_atk_counter_rate = 0;
    int normal_skill_rate = 0;
    int super_skill_rate = 0;
    int charge_rate = 0;
    int transorm_rate = 0;
    float action_delay = 0.0f;  ///< seconds before the computer fighter acts

    static std::span<const RecordField<ConfigAIRecord>> Fields();
};

class ConfigAI : public QxDataTable<ConfigAIRecord> {
public:
    /// Every record of that difficulty, in table order (a new list; empty when there is none).
    std::vector<ConfigAIRecord> GetAiLevel(int difficult) const;
};

}  // namespace aura
