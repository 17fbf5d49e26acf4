#pragma once
// The loading panel's scene objects: a full-screen canvas above every other, the game's title over a
// night-sky gradient, and a rounded bar with its percentage. Built inactive and fully transparent.
#include "core/engine_names.hpp"

namespace aura {

class LoadMainMenu;

/// Builds the panel under `parent` and answers its LoadMainMenu with canv, progressTx and
/// LoadingImage set.
LoadMainMenu* CreateLoadMainMenu(Engine& engine, GameObject* parent);

}  // namespace aura
