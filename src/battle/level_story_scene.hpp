#pragma once
// The scene named "LevelStory", which the pause and reward screens load to send a story player back
// to the story map. Until the story map has a scene of its own, this one hands the player straight
// back to the main scene's menu.
#include <string_view>

#include "core/engine_names.hpp"

namespace aura {

/// One per "LevelStory" scene, on its only object. On the scene's first frame it ends the match, leaves
/// story mode ("LEVELSTORY" = 0) and loads the main scene behind the loading panel, where the match flow
/// opens the main menu.
class LevelStoryScene : public Component {
public:
    static constexpr std::string_view kSceneName = "LevelStory";

    /// The scene's build function (register it under kSceneName).
    static void Build(Engine& engine);

protected:
    void Start() override;
};

}  // namespace aura
