#pragma once
// The view that shows nothing: current during a fight, over the story map and after the pause screen
// closes. The ViewManager registers its prefab itself, so every scene with a manager can go "empty".
#include "core/engine_names.hpp"
#include "ui/view.hpp"

namespace aura {

class EmptyView : public View {};

/// The pooled "EmptyView" object: a bare interface element filling the views' area.
GameObject* BuildEmptyView(Engine& engine);

}  // namespace aura
