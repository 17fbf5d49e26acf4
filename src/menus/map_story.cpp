/*
 * Picks the fight's backdrop once at start: the first one outside ARCADE mode, otherwise the one
 * for the chapter that holds the stored level.
 */
#include "menus/map_story.hpp"

#include "match/game_manager.hpp"
#include "menus/story_list.hpp"
#include "platform/storage/key_value_store.hpp"

namespace aura {

void MapStory::Start() {
    int shown = 0;
    if (GameManager::I()->gameMode == GameMode::ARCADE) {
        // With nothing stored the level is 0, which shows chapter 1. Levels beyond the third
        // chapter all show the fourth.
        const int level = engine().Storage().GetInt(GameManager::kStoryNowKey, 0);
        if (level < StoryList::kLevelsPerChapter) {
            shown = 1;
        } else if (level < 2 * StoryList::kLevelsPerChapter) {
            shown = 2;
        } else if (level < 3 * StoryList::kLevelsPerChapter) {
            shown = 3;
        } else {
            shown = 4;
        }
    }
    for (int i = 0; i < kBackgroundCount; ++i) {
        if (GameObject* background = MAP[static_cast<std::size_t>(i)].Get()) background->SetActive(i == shown);
    }
}

}  // namespace aura
