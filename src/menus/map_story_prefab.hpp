#pragma once
// The fight's story backdrops: one painted place per chapter, in the stage format's shapes (a sky
// gradient, specks, the sun or moon, two ridges and the ground band) and the chapter's palette, drawn
// over the story stage's own layers and behind the fighters. The first background is empty: outside
// story mode the stage's own art shows.
#include "core/engine_names.hpp"

namespace aura {

class MapStory;

/// Above the stage's own layers (which count up from StagePrefab::kBackSortingOrder) and below the
/// fighters and effects (0 and up).
inline constexpr int kStoryBackdropSortingOffset = 100;

/// A root "MapStory" at the world origin of the scene being built, its five backgrounds inactive until
/// the MapStory picks one when it starts. The fight scene's builder calls it.
MapStory* BuildMapStory(Engine& engine);

}  // namespace aura
