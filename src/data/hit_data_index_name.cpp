/*
 * Translates hit indexes to and from their enumerator names, with both directions reading the same
 * table so that they cannot disagree.
 */
#include "data/hit_data_index_name.hpp"

#include "data/character_info_enum_names.hpp"

namespace aura {
namespace {

// A new enumerator needs a row here and the count of 15 raised with it; without the row it has a
// value but no name to be found by. The text is what a lookup by name compares, so renaming a row
// also changes which names are accepted.
constexpr EnumNameTable<HitDataIndexName, 15> kNames{{
    {HitDataIndexName::NONE, "NONE"},
    {HitDataIndexName::ATK_COMBO_1, "ATK_COMBO_1"},
    {HitDataIndexName::ATK_COMBO_2, "ATK_COMBO_2"},
    {HitDataIndexName::ATK_COMBO_3, "ATK_COMBO_3"},
    {HitDataIndexName::ATK_COMBO_4, "ATK_COMBO_4"},
    {HitDataIndexName::NORMAL_MOVE, "NORMAL_MOVE"},
    {HitDataIndexName::ULTIMATE_MOVE_0, "ULTIMATE_MOVE_0"},
    {HitDataIndexName::SUPER_ATK_1, "SUPER_ATK_1"},
    {HitDataIndexName::SUPER_ATK_2, "SUPER_ATK_2"},
    {HitDataIndexName::SUPER_ATK_PUSH, "SUPER_ATK_PUSH"},
    {HitDataIndexName::DASH_ATK, "DASH_ATK"},
    {HitDataIndexName::COUNTER, "COUNTER"},
    {HitDataIndexName::COUNTER_ATK, "COUNTER_ATK"},
    {HitDataIndexName::ULTIMATE_MOVE_1, "ULTIMATE_MOVE_1"},
    {HitDataIndexName::ULTIMATE_MOVE_LOSE, "ULTIMATE_MOVE_LOSE"},
}};

}  // namespace

std::optional<HitDataIndexName> HitDataIndexNameFromName(std::string_view name) {
    return EnumFromName(kNames, name);
}

std::string_view HitDataIndexNameName(HitDataIndexName index) { return EnumName(kNames, index); }

}  // namespace aura
