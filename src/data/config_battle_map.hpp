#pragma once
// The stages: a record's position is the stage index the match flow keeps.
#include <span>
#include <string>

#include "data/qx_data_table.hpp"

namespace aura {

struct ConfigBattleMapRecord {
    int id = 0;
    std::string name;
    std::string stage_asset;  ///< loaded from "Map/" + stage_asset

    static std::span<const RecordField<ConfigBattleMapRecord>> Fields();
};

class ConfigBattleMap : public QxDataTable<ConfigBattleMapRecord> {};

}  // namespace aura
