/*
 * Gives the hit reaction kinds and the knock-back directions their text names, each enumeration
 * through a table of its own that serves both directions of the lookup.
 */
#include "data/hit_type.hpp"

#include "data/character_info_enum_names.hpp"

namespace aura {
namespace {

constexpr EnumNameTable<HitType, 3> kTypeNames{{
    {HitType::Normal, "Normal"},
    {HitType::Hard, "Hard"},
    {HitType::Broken, "Broken"},
}};

// Kept apart from kTypeNames, so "Vertical" is found only as a direction and "Hard" only as a hit
// type.
constexpr EnumNameTable<HitDirection, 3> kDirectionNames{{
    {HitDirection::Horizontal, "Horizontal"},
    {HitDirection::Vertical, "Vertical"},
    {HitDirection::None, "None"},
}};

}  // namespace

std::optional<HitType> HitTypeFromName(std::string_view name) { return EnumFromName(kTypeNames, name); }

std::string_view HitTypeName(HitType type) { return EnumName(kTypeNames, type); }

std::optional<HitDirection> HitDirectionFromName(std::string_view name) { return EnumFromName(kDirectionNames, name); }

std::string_view HitDirectionName(HitDirection direction) { return EnumName(kDirectionNames, direction); }

}  // namespace aura
