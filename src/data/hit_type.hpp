#pragma once
// How a defender reacts to a hit: the reaction kind and, for normal hits, the knock-back animation.
#include <optional>
#include <string_view>

namespace aura {

enum class HitType : int {
    Normal = 0,  ///< normal hit; blocked and countered as usual
    Hard = 1,    ///< knocks the defender away, bouncing off walls and ceiling
    Broken = 2,  ///< unblockable; ignores block and counter
};

enum class HitDirection : int {
    Horizontal = 0,  ///< "Hit_Normal_1"
    Vertical = 1,    ///< "Hit_Normal_0"
    None = 2,        ///< animation unchanged; no camera shake, no vibration
};

/// The enumerator named `name` ("Hard"), or none.
std::optional<HitType> HitTypeFromName(std::string_view name);
std::string_view HitTypeName(HitType type);

/// The enumerator named `name` ("Vertical"), or none.
std::optional<HitDirection> HitDirectionFromName(std::string_view name);
std::string_view HitDirectionName(HitDirection direction);

}  // namespace aura
