#pragma once
// The moves the screens around a fight share: their sounds and music, the interstitial advert shown on
// the way out, leaving the fight for the menus or for the story map, and the booster flags a replay or
// the way out clears. Each acts on the current engine and the managers reached through I(); none fails loudly:
// a missing fight controller or loading panel is logged and the way out still happens.
#include <string_view>

#include "core/engine_names.hpp"
#include "ui/menu_sound_index.hpp"

namespace aura {

/// 1 while the player is in story mode (an integer of the key/value store).
inline constexpr std::string_view kLevelStoryKey = "LEVELSTORY";
/// 1 after a revive; the HUD then skips the story goals panel of the restarted opening.
inline constexpr std::string_view kOnReplayKey = "ONREPLAY";
/// The boosters taken for the fight (1 each when taken); a replay or leaving the fight clears them.
inline constexpr std::string_view kBoosterKeys[] = {"UPPOWER", "UPHP", "UPKI"};

/// The interface sound through AudioManager::I(), which obeys the sound switch.
void PlayScreenSound(MenuSoundIndex index);
/// Shows an interstitial advert when one is ready; otherwise nothing.
void ShowInterstitialIfReady();
/// Stops the music and plays the menus' track.
void PlayMenuMusic();
/// Stops the music and plays one of the three fight tracks, drawn from the engine's seeded source.
void PlayBattleMusic();
/// Whether the match flow is in story mode.
bool IsStoryMode();
/// True when no booster was taken for the fight ("UPPOWER", "UPHP" and "UPKI" all 0).
bool NoBoosterTaken();
/// Stores 0 under every booster key.
void ClearBoosters();

/// Loads the main scene behind the boot's loading panel (GlobalGUI::loadMainMenu); with no panel, the
/// main scene is loaded as it is (logged).
void LoadMainSceneBehindPanel();
/// Leaves the fight scene for the main scene through the fight controller's ChangeScene. Outside a
/// fight scene (no controller) it is logged and LoadMainSceneBehindPanel does the same.
void LeaveFight();
/// Loads the scene named "LevelStory" (the story map) and marks story mode ("LEVELSTORY" = 1).
void LeaveForStoryMap();

}  // namespace aura
