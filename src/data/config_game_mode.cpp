/*
 * Lists the fields FromJson reads into a game-mode record; difficult arrives as a plain whole
 * number, which GetGameDifficult casts to the enumerator on each call.
 */
#include "data/config_game_mode.hpp"

#include <array>

namespace aura {

std::span<const RecordField<ConfigGameModeRecord>> ConfigGameModeRecord::Fields() {
    using R = ConfigGameModeRecord;
    static const std::array<RecordField<R>, 7> fields{{
        {"id", &R::id},
        {"name", &R::name},
        {"reward", &R::reward},
        {"limit_time", &R::limit_time},
        {"trainer_img", &R::trainer_img},
        {"rule", &R::rule},
        {"difficult", &R::difficult},
    }};
    return fields;
}

}  // namespace aura
