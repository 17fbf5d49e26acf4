#pragma once
// The story's fighter-list panel: a showcase of the chosen fighter (figure, name, HP and KI) beside a
// scrolling grid of the roster's tiles, under a top bar with the back button and the zeni balance.
#include "core/engine_names.hpp"

namespace aura {

class LevelStoryController;
class StoryController;

/// The panel "SelectCharacter" under `parent`, inactive, its LevelStoryController wired to its parts
/// (the tiles are made when the panel is first shown). The back and continue buttons call
/// `controller`'s ShowStory.
LevelStoryController* BuildLevelStoryList(Engine& engine, GameObject* parent, StoryController& controller);

}  // namespace aura
