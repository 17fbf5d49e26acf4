/*
 * Forwards each story entry point to its prefab builder; BuildStoryController's flag is true only
 * for the LevelStory scene's own copy.
 */
#include "menus/story_screens.hpp"

#include "menus/map_story_prefab.hpp"
#include "menus/story_controller_prefab.hpp"

namespace aura {

StoryController* RegisterStoryScreens(Engine& engine) { return BuildStoryController(engine, false); }

StoryController* BuildLevelStoryScene(Engine& engine) { return BuildStoryController(engine, true); }

MapStory* BuildStoryBackdrops(Engine& engine) { return BuildMapStory(engine); }

}  // namespace aura
