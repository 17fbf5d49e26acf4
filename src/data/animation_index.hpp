/*
 * Maps the roles an animation can play in a fight to the name strings of the rig, all as
 * compile-time constants. Several roles may share one string, so a role is not a unique key:
 * comparing names cannot tell INTRO from WIN. The two arrays at the end are built from the same
 * constants, so changing a string updates them, but a new constant has to be added to them by
 * hand.
 */
#pragma once
// The names of the fighters' skeletal animations. The states play these exact names and every
// fighter rig must carry each of them; the attacking ones fire a "Hit" event at their moment of impact.
#include <array>
#include <string_view>

namespace aura {

// The 35 roles come down to 29 distinct strings, because INTRO, PREPARE, SHOW_UP, HIT_HARD, FALL
// and TELEPORT_ATK_FORWARD each repeat another role's string. Giving one of these its own string
// means adding it to ALL_NAMES and raising the size to 30. A size larger than the list would
// compile and leave empty names at the end.
struct AnimationIndex {
    static constexpr std::string_view WIN = "Tranform_2_2";
    static constexpr std::string_view INTRO = "Tranform_2_2";
    static constexpr std::string_view PREPARE = "Tranform_2_2";
    static constexpr std::string_view SHOW_UP = "Tranform_2_2";
    static constexpr std::string_view IDLE = "idle_3_1";
    static constexpr std::string_view BLOCK = "Block";
    static constexpr std::string_view COUNTER = "Push";
    static constexpr std::string_view COUNTER_PREPARE = "Counter_prepare";
    static constexpr std::string_view CHARGE = "buff_power_2_1_2";
    static constexpr std::string_view TRANSFORM = "Tranform_1_1";
    static constexpr std::string_view MOVE_UP = "Move_Up";
    static constexpr std::string_view MOVE_DOWN = "Move_Down";
    static constexpr std::string_view MOVE_FORWARD = "Move_Forward";
    static constexpr std::string_view MOVE_BACK = "Move_Back";
    static constexpr std::string_view JUMP_UP = "Jump_Up_1_1";
    static constexpr std::string_view JUMP_DOWN = "Jump_Down_1_1";
    static constexpr std::string_view ATK_COMBO_0 = "Atk_Combo_0";
    // The role number and the number in the string differ here: step 1 plays "Atk_Combo_7", while
    // "Atk_Combo_1" belongs to the teleport attacks.
    static constexpr std::string_view ATK_COMBO_1 = "Atk_Combo_7";
    static constexpr std::string_view ATK_COMBO_2 = "Atk_Combo_2";
    static constexpr std::string_view ATK_COMBO_3 = "Atk_Combo_3";
    static constexpr std::string_view SUPER_ATK = "Atk_Strong_1";
    static constexpr std::string_view SUPER_ATK_DASH = "Atk_Strong_Dash";
    static constexpr std::string_view NORMAL_SKILL_0 = "Normal_Skill_0";
    static constexpr std::string_view NORMAL_SKILL_1 = "Normal_Skill_1";
    static constexpr std::string_view ULTIMATE_SKILL = "Skill_Ultimate_1";
    static constexpr std::string_view HIT_NORMAL_0 = "Hit_Normal_0";
    static constexpr std::string_view HIT_NORMAL_1 = "Hit_Normal_1";
    static constexpr std::string_view HIT_HARD = "Hit_Normal_1";
    static constexpr std::string_view DEAD = "Hit_die";
    static constexpr std::string_view FALL = "Hit_die";
    static constexpr std::string_view TELEPORT = "Teleport";
    static constexpr std::string_view TELEPORT_ATK_UP = "Atk_Combo_1";
    // Same string as TELEPORT_ATK_UP, so the entry for that role in HIT_EVENT_NAMES covers this
    // one too.
    static constexpr std::string_view TELEPORT_ATK_FORWARD = "Atk_Combo_1";
    static constexpr std::string_view TELEPORT_ATK_DOWN = "Atk_Combo_4";
    static constexpr std::string_view TELEPORT_ATK_BACK = "Atk_Combo_5";

    /// Every distinct name above once: what a fighter rig must provide.
    static constexpr std::array<std::string_view, 29> ALL_NAMES{
        WIN,            IDLE,           BLOCK,          COUNTER,         COUNTER_PREPARE,   CHARGE,
        TRANSFORM,      MOVE_UP,        MOVE_DOWN,      MOVE_FORWARD,    MOVE_BACK,         JUMP_UP,
        JUMP_DOWN,      ATK_COMBO_0,    ATK_COMBO_1,    ATK_COMBO_2,     ATK_COMBO_3,       SUPER_ATK,
        SUPER_ATK_DASH, NORMAL_SKILL_0, NORMAL_SKILL_1, ULTIMATE_SKILL,  HIT_NORMAL_0,      HIT_NORMAL_1,
        DEAD,           TELEPORT,       TELEPORT_ATK_UP, TELEPORT_ATK_DOWN, TELEPORT_ATK_BACK,
    };
    /// The animations whose "Hit" event opens the attack collider.
    static constexpr std::array<std::string_view, 10> HIT_EVENT_NAMES{
        ATK_COMBO_0,     ATK_COMBO_1,       ATK_COMBO_2,       ATK_COMBO_3,    SUPER_ATK,
        SUPER_ATK_DASH,  TELEPORT_ATK_UP,   TELEPORT_ATK_DOWN, TELEPORT_ATK_BACK, COUNTER_PREPARE,
    };
};

}  // namespace aura
