#pragma once
// How a fighter is unlocked, and the difficulty levels.
#include <optional>
#include <string_view>

namespace aura {

enum class CurrencyType : int {
    ZENIE = 0,
    DIAMOND = 1,
    ADS = 2,
    DIRECT_ADS = 3,
    COMMING_SOON = 4,
    NOEL_GIFT = 5,
};

enum class GameDifficult : int {
    EASY = 0,
    MEDIUM = 1,
    HARD = 2,
    HELL = 3,
};

/// The enumerator named `name` ("ZENIE"), or none.
std::optional<CurrencyType> CurrencyTypeFromName(std::string_view name);
std::string_view CurrencyTypeName(CurrencyType type);

}  // namespace aura
