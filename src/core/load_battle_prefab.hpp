#pragma once
// The battle loading panel's scene objects: a full-screen canvas above the views, the dialogs and the
// fight HUD, an ember-red sky with two glowing bars crossed above a caption, a read-out and a full bar.
// Built inactive and fully transparent.
#include "core/engine_names.hpp"

namespace aura {

class LoadBattle;

/// Builds the panel under `parent` and answers its LoadBattle with canv, progressTx and LoadingImage set.
LoadBattle* CreateLoadBattle(Engine& engine, GameObject* parent);

}  // namespace aura
