#pragma once
// The stage picker: "STAGE" over a window in which the three stages' pictures slide, an arrow on each
// side and the shown stage's name beneath. Pre-fight panels embed it.
#include "core/engine_names.hpp"
#include "platform/ui/alignment.hpp"

namespace aura {

class changeMap;

/// Size of the picker on the 1280x720 reference canvas.
inline constexpr Vec2 kChangeMapSize{400.0f, 250.0f};

/// The picker "ChangeMap" at `where` of `parent` moved by `offset`, its changeMap wired, the stage
/// pictures painted from the stage table's assets (a missing table or asset paints the fallback dusk).
changeMap* BuildChangeMap(Engine& engine, GameObject* parent, platform::Alignment where, Vec2 offset);

}  // namespace aura
