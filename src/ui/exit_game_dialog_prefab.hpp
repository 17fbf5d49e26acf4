#pragma once
// The pooled "ExitGameDialog" object: the shared dialog frame asking whether to leave, with "QUIT"
// and "CANCEL".
#include "core/engine_names.hpp"

namespace aura {

/// A new ExitGameDialog prefab instance with its buttons wired to OnOK and OnCancel.
GameObject* BuildExitGameDialog(Engine& engine);

}  // namespace aura
