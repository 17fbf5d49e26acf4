#pragma once
// The pooled "MessageWithOptionDialog" object: the shared dialog frame titled "NOTICE" with an "OK"
// button and an option button that can show an advert icon and "WATCH VIDEO" instead of its label.
#include "core/engine_names.hpp"

namespace aura {

/// A new MessageWithOptionDialog prefab instance with every element set; the OK button is wired to
/// OnBack, the option button is bound at each Setup. The advert icon and caption start hidden.
GameObject* BuildMessageWithOptionDialog(Engine& engine);

}  // namespace aura
