#pragma once
// The pooled "TutorialView" object: the title bar with back button, one page panel per lesson (moving,
// striking, KI, defence, the beam, the modes), each line showing its keyboard keys, gamepad buttons and
// touch button as drawn glyphs (the modes on plain caps) with a short note, and the previous and next
// arrows either side.
#include "core/engine_names.hpp"

namespace aura {

/// A new TutorialView prefab instance with its pages in tutorialStep and the buttons wired.
GameObject* BuildTutorialView(Engine& engine);

}  // namespace aura
