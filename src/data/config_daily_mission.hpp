#pragma once
// The daily missions, loaded at start-up.
#include <span>
#include <string>

#include "data/currency_type.hpp"
#include "data/qx_data_table.hpp"

namespace aura {

struct ConfigDailyMissionRecord {
    int id = 0;
    std::string desciption;
    int target = 0;  ///< count to reach
    int reward = 0;
    CurrencyType reward_type = CurrencyType::ZENIE;

    static std::span<const RecordField<ConfigDailyMissionRecord>> Fields();
};

class ConfigDailyMission : public QxDataTable<ConfigDailyMissionRecord> {};

}  // namespace aura
