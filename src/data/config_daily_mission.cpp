/*
 * Maps the members of a mission asset to record fields for FromJson; reward_type is accepted as a
 * number from 0 to 5 or as a name such as "DIAMOND".
 */
#include "data/config_daily_mission.hpp"

#include <array>

namespace aura {

std::span<const RecordField<ConfigDailyMissionRecord>> ConfigDailyMissionRecord::Fields() {
    using R = ConfigDailyMissionRecord;
    static const std::array<RecordField<R>, 5> fields{{
        {"id", &R::id},
        {"desciption", &R::desciption},
        {"target", &R::target},
        {"reward", &R::reward},
        {"reward_type", &R::reward_type},
    }};
    return fields;
}

}  // namespace aura
