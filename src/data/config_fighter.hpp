#pragma once
// The fighter roster: a record's position is the fighter index every screen, the match flow and the
// save record use.
#include <span>
#include <string>
#include <vector>

#include "data/currency_type.hpp"
#include "data/qx_data_table.hpp"

namespace aura {

struct ConfigFighterRecord {
    std::string name;        ///< display name; also the save record's unlock key
    std::string skin_name;   ///< skin of the menu figure
    std::string image;       ///< "UI/MenuAvatar/" + image, "UI/Intro/" + image
    std::string level_data;  ///< combat-data asset names, one per power level, lowest first, comma-separated
    int ai_level = 0;
    int unlock_price = 0;
    CurrencyType price_type = CurrencyType::ZENIE;

    /// `level_data` split at every comma; empty entries are kept.
    std::vector<std::string> GetLevelData() const;

    static std::span<const RecordField<ConfigFighterRecord>> Fields();
};

class ConfigFighter : public QxDataTable<ConfigFighterRecord> {};

}  // namespace aura
