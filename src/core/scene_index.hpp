#pragma once
// Scenes by build index, and the one scene the game loads by name.
#include <string_view>

namespace aura {

struct SceneIndex {
    static constexpr int BootScene = 0;
    static constexpr int EmptyScene = 1;
    static constexpr int MainScene = 2;
    static constexpr int Battle = 3;
    /// Registered after the numbered ones; the fight screens load it by its name to return to the story map.
    static constexpr int LevelStory = 4;
    static constexpr std::string_view kLevelStoryName = "LevelStory";
};

}  // namespace aura
