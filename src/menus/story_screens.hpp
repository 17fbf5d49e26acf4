#pragma once
// The story screens' entry points for the scenes that hold them.
//
// The story panels are not pooled views: they belong to the scene they are built in (its start step
// must run on every load of that scene) and sit on their own canvas beneath the views. So they are
// built with each scene that offers story mode, not with the boot scene's views.
#include "core/engine_names.hpp"

namespace aura {

class MapStory;
class StoryController;

/// The story controller with the level map, the opponent panel and the story fighter list, built into
/// the main scene while it is being built. Story mode opens there from the mode select; the map is
/// also put up beneath the pre-fight view when a story fight is replayed.
StoryController* RegisterStoryScreens(Engine& engine);

/// The story part of the scene named "LevelStory", where the fight screens send the player back to the
/// story map: the same story screens, as the scene's opener. When the scene starts in story mode the
/// map is put up over the empty view (and the boot's loading panel is lifted if it is shown). The
/// scene must also hold what the main scene holds besides its story screens (the audio manager and
/// whatever views and dialogs live in the main scene), since the map leads back to the mode select
/// and into the next fight.
StoryController* BuildLevelStoryScene(Engine& engine);

/// The story backdrops of a fight, built into the fight scene while it is being built.
MapStory* BuildStoryBackdrops(Engine& engine);

}  // namespace aura
