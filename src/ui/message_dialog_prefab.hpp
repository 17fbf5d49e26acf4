#pragma once
// The pooled "MessageDialog" object: the shared dialog frame titled "NOTICE" with one "OK" button.
#include "core/engine_names.hpp"

namespace aura {

/// A new MessageDialog prefab instance with `msg` set and the button wired to OnBack.
GameObject* BuildMessageDialog(Engine& engine);

}  // namespace aura
