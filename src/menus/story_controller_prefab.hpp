#pragma once
// The story screens of one scene: a canvas beneath the views holding the level map and the story
// fighter list (both hidden until the story is entered) and the loading cover over them.
#include "core/engine_names.hpp"

namespace aura {

class StoryController;

/// A root "StoryController" in the scene being built, with its canvas at StoryController::kSortingOrder,
/// its panels and its controller wired. `opensScene` as StoryController::opensScene.
StoryController* BuildStoryController(Engine& engine, bool opensScene);

}  // namespace aura
