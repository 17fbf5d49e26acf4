#pragma once
// Which hit a fighter deals: its attack collider, blasts and beams look the hit up by this index in
// the current power level's hit list.
#include <optional>
#include <string_view>

namespace aura {

enum class HitDataIndexName : int {
    NONE = 0,
    ATK_COMBO_1 = 1,         ///< combo step 1 ("Atk_Combo_0")
    ATK_COMBO_2 = 2,         ///< combo step 2 ("Atk_Combo_7")
    ATK_COMBO_3 = 3,         ///< combo step 3 ("Atk_Combo_2")
    ATK_COMBO_4 = 4,         ///< combo step 4 ("Atk_Combo_3")
    NORMAL_MOVE = 5,         ///< the KI blast
    ULTIMATE_MOVE_0 = 6,     ///< the beam's final hit
    SUPER_ATK_1 = 7,         ///< the strong hit after a connected dash ("Atk_Strong_1")
    SUPER_ATK_2 = 8,         ///< dealt by no move
    SUPER_ATK_PUSH = 9,      ///< the strong dash itself ("Atk_Strong_Dash")
    DASH_ATK = 10,           ///< the attack after a teleport ("Atk_Combo_1", "Atk_Combo_4", "Atk_Combo_5")
    COUNTER = 11,            ///< the automatic strike of a triggered counter
    COUNTER_ATK = 12,        ///< the counter stance's lunge and the counter projectile
    ULTIMATE_MOVE_1 = 13,    ///< the beam's repeated hits
    ULTIMATE_MOVE_LOSE = 14, ///< taken by a fighter whose beam loses a beam struggle
};

/// The enumerator named `name` ("DASH_ATK"), or none.
std::optional<HitDataIndexName> HitDataIndexNameFromName(std::string_view name);
/// The enumerator's name; empty for a value outside the enumeration.
std::string_view HitDataIndexNameName(HitDataIndexName index);

}  // namespace aura
