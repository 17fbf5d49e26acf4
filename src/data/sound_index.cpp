/*
 * Turns fighter sounds into their text names and back. Both directions go through one table, so
 * reading and writing cannot drift apart.
 */
#include "data/sound_index.hpp"

#include "data/character_info_enum_names.hpp"

namespace aura {
namespace {

// The 19 rows are None plus the sounds numbered 1 to 18. A new enumerator needs its own row and a
// larger size here, or neither function can match it.
constexpr EnumNameTable<SoundIndex, 19> kNames{{
    {SoundIndex::None, "None"},
    {SoundIndex::TELEPORT, "TELEPORT"},
    {SoundIndex::KI_CHARGE_START, "KI_CHARGE_START"},
    {SoundIndex::KI_CHARGE_LOOP, "KI_CHARGE_LOOP"},
    {SoundIndex::JUMP, "JUMP"},
    {SoundIndex::ATK_1, "ATK_1"},
    {SoundIndex::ATK_2, "ATK_2"},
    {SoundIndex::ATK_3, "ATK_3"},
    {SoundIndex::HIT_1, "HIT_1"},
    {SoundIndex::HIT_2, "HIT_2"},
    {SoundIndex::HIT_3, "HIT_3"},
    {SoundIndex::HIT_4, "HIT_4"},
    {SoundIndex::HIT_5, "HIT_5"},
    {SoundIndex::NORMAL_SKILL, "NORMAL_SKILL"},
    {SoundIndex::FINAL_SKILL_CHARGE, "FINAL_SKILL_CHARGE"},
    {SoundIndex::FINAL_SKILL_LAUNCH, "FINAL_SKILL_LAUNCH"},
    {SoundIndex::TRANSFORM, "TRANSFORM"},
    {SoundIndex::COUNTER, "COUNTER"},
    {SoundIndex::GROUND_SMASH, "GROUND_SMASH"},
}};

}  // namespace

std::optional<SoundIndex> SoundIndexFromName(std::string_view name) { return EnumFromName(kNames, name); }

std::string_view SoundIndexName(SoundIndex index) { return EnumName(kNames, index); }

}  // namespace aura
