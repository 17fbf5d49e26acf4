/*
 * Picks out the AI records of one difficulty, and lists the record's members by name so that
 * QxDataTable::FromJson can fill each one from the asset.
 */
#include "data/config_ai.hpp"

#include <array>

namespace aura {

// Scans the whole table instead of using the key search, because several records may share a
// difficulty while GetRecord stops at the first match.
std::vector<ConfigAIRecord> ConfigAI::GetAiLevel(int difficult) const {
    std::vector<ConfigAIRecord> levels;
    for (const ConfigAIRecord& record : records) {
        if (record.diffcult == difficult) levels.push_back(record);
    }
    return levels;
}

std::span<const RecordField<ConfigAIRecord>> ConfigAIRecord::Fields() {
    using R = ConfigAIRecord;
    // Each name must match the asset's spelling, "diffcult" and "counter_tate" included: a name
    // the asset lacks is skipped without a log and the member keeps its default. The array is
    // static because KeyField keeps a pointer to one of its entries.
    static const std::array<RecordField<R>, 25> fields{{
        {"id", &R::id},
        {"diffcult", &R::diffcult},
        {"melee_range", &R::melee_range},
        {"defend_move_range", &R::defend_move_range},
        {"strong_atk_range", &R::strong_atk_range},
        {"defend_rate", &R::defend_rate},
        {"counter_atk_rate", &R::counter_atk_rate},
        {"counter_strong_atk_rate", &R::counter_strong_atk_rate},
        {"counter_counter_rate", &R::counter_counter_rate},
        {"counter_block_rate", &R::counter_block_rate},
        {"block_counter_rate", &R::block_counter_rate},
        {"melee_rate", &R::melee_rate},
        {"atk_combo_rate", &R::atk_combo_rate},
        {"atk_strong_rate", &R::atk_strong_rate},
        {"counter_tate", &R::counter_tate},
        {"stop_atk_rate", &R::stop_atk_rate},
        {"dash_counter_rate", &R::dash_counter_rate},
        {"dash_atk_combo_rate", &R::dash_atk_combo_rate},
        {"dash_atk_strong_rate", &R::dash_atk_strong_rate},
        {"dash_atk_counter_rate", &R::dash_atk_counter_rate},
        {"normal_skill_rate", &R::normal_skill_rate},
        {"super_skill_rate", &R::super_skill_rate},
        {"charge_rate", &R::charge_rate},
        {"transorm_rate", &R::transorm_rate},
        {"action_delay", &R::action_delay},
    }};
    return fields;
}

}  // namespace aura
