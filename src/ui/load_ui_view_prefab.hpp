#pragma once
// The view-change overlay's scene objects: a full-screen canvas above the views and dialogs (below
// the scene loading panel), a night-sky backdrop that takes every tap, and a pulsing aura orb in a
// ring over "LOADING". Built inactive and fully transparent.
#include "core/engine_names.hpp"

namespace aura {

class LoadUIView;

/// Builds the overlay under `parent` and answers its LoadUIView with canv and pulse set.
LoadUIView* CreateLoadUIView(Engine& engine, GameObject* parent);

}  // namespace aura
