/*
 * Binds the asset's member names to the stage record, so that FromJson can fill it and KeyField
 * can find its key.
 */
#include "data/config_battle_map.hpp"

#include <array>

namespace aura {

std::span<const RecordField<ConfigBattleMapRecord>> ConfigBattleMapRecord::Fields() {
    using R = ConfigBattleMapRecord;
    static const std::array<RecordField<R>, 3> fields{{
        {"id", &R::id},
        {"name", &R::name},
        {"stage_asset", &R::stage_asset},
    }};
    return fields;
}

}  // namespace aura
