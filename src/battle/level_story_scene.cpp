#include "battle/level_story_scene.hpp"

#include "battle/battle_screen_actions.hpp"
#include "match/game_manager.hpp"
#include "platform/storage/key_value_store.hpp"

namespace aura {

void LevelStoryScene::Build(Engine& engine) { engine.CreateGameObject("LevelStory")->AddComponent<LevelStoryScene>(); }

void LevelStoryScene::Start() {
    GameManager* match = GameManager::I();
    match->ClearToMenu();
    // The player came from story mode, not from the mode select: the way back is the main menu.
    match->defaultViewIndex = ViewIndex::MenuView;
    engine().Storage().SetInt(kLevelStoryKey, 0);
    engine().Storage().Flush();
    LoadMainSceneBehindPanel();
}

}  // namespace aura
