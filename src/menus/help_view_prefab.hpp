#pragma once
// The pooled "Help" dialog: the shared dialog frame titled "CONTROLS" with a table of every fight action
// and its keyboard keys, gamepad buttons and touch button, each drawn as a small glyph (the keys and
// buttons as the shipped bindings set them), and "GOT IT" to close.
#include "core/engine_names.hpp"

namespace aura {

/// A new help dialog instance with its button wired to HelpView::OnClose.
GameObject* BuildHelpView(Engine& engine);

}  // namespace aura
