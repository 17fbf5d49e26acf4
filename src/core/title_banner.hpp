#pragma once
// The game's name as it stands on the loading panel and the title screen, so the two line up when one
// fades into the other.
#include "core/engine_names.hpp"

namespace aura {

/// Adds the title, centred on `parent` and raised a little above its middle.
void AddTitleBanner(Engine& engine, GameObject* parent);

}  // namespace aura
