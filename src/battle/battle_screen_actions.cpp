/*
 * Stateless helpers for the screens around a fight: each call looks up the engine or a manager
 * afresh. The way out is a chain, from LeaveFight to the fight controller or, without one, to
 * LoadMainSceneBehindPanel, which in turn falls back to a plain scene load. The booster flags live
 * in the key/value store, where NoBoosterTaken and ClearBoosters walk the same key list and so
 * cannot disagree about which flags count.
 */
#include "battle/battle_screen_actions.hpp"

#include "core/global_gui.hpp"
#include "core/load_main_menu.hpp"
#include "core/scene_index.hpp"
#include "fighter/in_game_manager.hpp"
#include "match/game_manager.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/storage/key_value_store.hpp"
#include "platform/system/log.hpp"
#include "platform/system/random_source.hpp"
#include "ui/audio_manager.hpp"

namespace aura {
namespace {

constexpr MusicIndex kBattleTracks[] = {MusicIndex::BATTLE_0, MusicIndex::BATTLE_1, MusicIndex::BATTLE_2};

}  // namespace

void PlayScreenSound(MenuSoundIndex index) { AudioManager::I()->PlaySound(index); }

void ShowInterstitialIfReady() {
    platform::AdvertService& adverts = Engine::Current().Adverts();
    if (adverts.IsInterstitialReady()) adverts.ShowInterstitial();
}

void PlayMenuMusic() {
    AudioManager* audio = AudioManager::I();
    audio->StopMusic();
    audio->PlayMusic(MusicIndex::MAIN);
}

void PlayBattleMusic() {
    // The bound follows the array's size, so a track added to kBattleTracks joins the draw without
    // a change here.
    const int track = Engine::Current().Random().Range(0, static_cast<int>(std::size(kBattleTracks)));
    AudioManager* audio = AudioManager::I();
    audio->StopMusic();
    audio->PlayMusic(kBattleTracks[track]);
}

bool IsStoryMode() { return GameManager::I()->gameMode == GameMode::ARCADE; }

bool NoBoosterTaken() {
    const platform::KeyValueStore& storage = Engine::Current().Storage();
    for (std::string_view key : kBoosterKeys) {
        // A key that was never stored reads as 0 and counts as not taken.
        if (storage.GetInt(key, 0) != 0) return false;
    }
    return true;
}

void ClearBoosters() {
    platform::KeyValueStore& storage = Engine::Current().Storage();
    for (std::string_view key : kBoosterKeys) storage.SetInt(key, 0);
    storage.Flush();
}

void LoadMainSceneBehindPanel() {
    if (LoadMainMenu* panel = GlobalGUI::I()->loadMainMenu.Get()) {
        panel->ShowBackground(SceneIndex::MainScene);
        // The panel has the load in hand; going on would request the main scene a second time.
        return;
    }
    platform::Log::Error("[BattleScreens] No loading panel; the main scene is loaded without it");
    Engine::Current().Scenes().LoadScene(SceneIndex::MainScene);
}

void LeaveFight() {
    if (InGameManager* fight = InGameManager::instance->Get()) {
        fight->ChangeScene();
        return;
    }
    platform::Log::Error("[BattleScreens] No fight controller; leaving for the main scene directly");
    LoadMainSceneBehindPanel();
}

void LeaveForStoryMap() {
    Engine& engine = Engine::Current();
    engine.Scenes().LoadScene(SceneIndex::kLevelStoryName);
    // LevelStoryScene::Start stores 0 under this key again on that scene's first frame.
    engine.Storage().SetInt(kLevelStoryKey, 1);
    engine.Storage().Flush();
}

}  // namespace aura
