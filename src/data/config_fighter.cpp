/*
 * Splits a fighter's power-level list into asset names, and tells the table loader which asset
 * member fills which record field.
 */
#include "data/config_fighter.hpp"

#include <array>

namespace aura {

std::vector<std::string> ConfigFighterRecord::GetLevelData() const {
    std::vector<std::string> names;
    size_t start = 0;
    // Runs once per comma and a final time for the rest, so "a,,b" gives "a", "" and "b", and an
    // empty text gives one empty entry.
    for (;;) {
        const size_t comma = level_data.find(',', start);
        names.push_back(level_data.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return names;
        start = comma + 1;
    }
}

std::span<const RecordField<ConfigFighterRecord>> ConfigFighterRecord::Fields() {
    using R = ConfigFighterRecord;
    static const std::array<RecordField<R>, 7> fields{{
        {"name", &R::name},
        {"skin_name", &R::skin_name},
        {"image", &R::image},
        {"level_data", &R::level_data},
        {"ai_level", &R::ai_level},
        {"unlock_price", &R::unlock_price},
        {"price_type", &R::price_type},
    }};
    return fields;
}

}  // namespace aura
