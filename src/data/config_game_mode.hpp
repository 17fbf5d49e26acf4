#pragma once
// One record per game mode and difficulty, keyed by id = mode + 4 x difficulty.
#include <span>
#include <string>

#include "data/currency_type.hpp"
#include "data/qx_data_table.hpp"

namespace aura {

struct ConfigGameModeRecord {
    int id = 0;
    std::string name;  ///< shown followed by " MODE"
    int reward = 0;    ///< base zeni of a won fight
    int limit_time = 0;
    std::string trainer_img;
    std::string rule;  ///< rules text of the mode screen
    int difficult = 0;

    GameDifficult GetGameDifficult() const { return static_cast<GameDifficult>(difficult); }

    static std::span<const RecordField<ConfigGameModeRecord>> Fields();
};

class ConfigGameMode : public QxDataTable<ConfigGameModeRecord> {};

}  // namespace aura
