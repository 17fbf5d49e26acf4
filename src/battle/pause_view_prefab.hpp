#pragma once
// The pause screen's scene objects: the frozen fight dimmed behind a centred panel with the title and
// the resume, help and exit buttons.
#include "core/engine_names.hpp"

namespace aura {

/// The pooled "PauseView" object with its PauseView; BTN_RESUME, BTN_HELP and BTN_EXIT call its handlers.
GameObject* BuildPauseView(Engine& engine);

}  // namespace aura
