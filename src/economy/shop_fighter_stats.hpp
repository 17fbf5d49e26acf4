#pragma once
// What the fighter shop and the fighter offer dialog show of one fighter: its name, the maximum HP
// and KI of its first power level, and the rig and skin its figure wears.
#include <string>

#include "core/engine_names.hpp"

namespace aura {

class FightFigure;

struct ShopFighterStats {
    /// Shown for a statistic whose combat data cannot be read.
    static constexpr const char* kUnknown = "?";

    /// False when the roster has no such fighter; the texts are then empty or kUnknown.
    bool found = false;
    std::string name;
    /// maxHP as a whole number.
    std::string maxHP{kUnknown};
    /// maxKI as a decimal number, without trailing zeros ("120", "87.5").
    std::string maxKI{kUnknown};
    std::string body;
    std::string skin;

    /// Fighter `fighterIndex` of the loaded roster, its statistics from "CharacterInfo/" + the first
    /// entry of its level_data. A missing fighter is logged; unreadable combat data is logged by its
    /// loader and leaves kUnknown.
    static ShopFighterStats Read(Engine& engine, int fighterIndex);
    /// Puts the fighter's look on `figure` (back in its set-up pose); nothing without either.
    void Dress(FightFigure* figure) const;
};

/// `value` with at most two decimals and no trailing zeros: 120 -> "120", 87.5 -> "87.5".
std::string FormatDecimal(float value);

}  // namespace aura
