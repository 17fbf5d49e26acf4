/*
 * Compile-time constants that code across the game can read without an instance, and FormatPath,
 * which puts a name into the path patterns among them.
 */
#pragma once
// The game's global constants.
#include <string>
#include <string_view>

namespace aura {

struct GameConfig {
    static constexpr float BASE_EFFECT_SIZE = 35.0f;
    static constexpr float RESKIN_CONFIG_BODY_SCALE = 1.0f;
    static constexpr float RESKIN_CONFIG_SPRITE_SCALE = 15.0f;
    static constexpr int MAX_VIEW_ADS_REWARD = 20;
    static constexpr int SHOW_ADS_MATCH = 1;
    static constexpr int BOOST_BONUS_TIME = 3;
    static constexpr int UNLOCK_NEW_CHAR_NUM = 3;
    static constexpr int MAX_ATK_COMBO = 4;
    static constexpr std::string_view EFFECT_POOL_NAME = "InGameEffect";
    static constexpr std::string_view MAP_PATH = "Map/{0}";
    // This path and PLAYER_TEMPLATE_PATH hold no "{0}", so they are complete as they stand;
    // FormatPath would return them unchanged and drop the name.
    static constexpr std::string_view NPC_TEMPLATE_PATH = "Characters/AI";
    static constexpr std::string_view PLAYER_TEMPLATE_PATH = "Characters/PLAYER";
    static constexpr std::string_view FIGHETR_CONFIG_PATH = "CharacterInfo/{0}";
    static constexpr std::string_view INTRO_PATH = "UI/Intro/{0}";
    static constexpr std::string_view MENU_AVATAR_PATH = "UI/MenuAvatar/{0}";
    // Same pattern as MENU_AVATAR_PATH: one name gives the same picture path for both, until
    // either is changed.
    static constexpr std::string_view INGAME_AVATAR_PATH = "UI/MenuAvatar/{0}";
    static constexpr int CASINO_TIME_COOLDOWN = 900;
};

/// A resource path pattern with its "{0}" replaced by `name` ("Map/{0}" + "Ruins" = "Map/Ruins").
std::string FormatPath(std::string_view pattern, std::string_view name);

}  // namespace aura
