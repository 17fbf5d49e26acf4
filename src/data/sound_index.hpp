#pragma once
// The fighter sounds. Combat data names them per power level (`SoundData`, `SuperMoveData`,
// `AtkStateData`, `HitData`) and each fighter's sound handle plays them by this index.
#include <optional>
#include <string_view>

namespace aura {

enum class SoundIndex : int {
    None = 0,
    TELEPORT = 1,
    KI_CHARGE_START = 2,
    KI_CHARGE_LOOP = 3,
    JUMP = 4,
    ATK_1 = 5,
    ATK_2 = 6,
    ATK_3 = 7,
    HIT_1 = 8,
    HIT_2 = 9,
    HIT_3 = 10,
    HIT_4 = 11,
    HIT_5 = 12,
    NORMAL_SKILL = 13,
    FINAL_SKILL_CHARGE = 14,
    FINAL_SKILL_LAUNCH = 15,
    TRANSFORM = 16,
    COUNTER = 17,
    GROUND_SMASH = 18,
};

/// The enumerator named `name` ("HIT_3", "None"), or none.
std::optional<SoundIndex> SoundIndexFromName(std::string_view name);
/// The enumerator's name; empty for a value outside the enumeration.
std::string_view SoundIndexName(SoundIndex index);

}  // namespace aura
