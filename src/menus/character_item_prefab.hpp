#pragma once
// The fighter tile every fighter list is made of: a rounded card with the fighter's portrait, the lock
// shade with its padlock, a trial ribbon in the top-left corner and the four price pills along the foot.
#include "core/engine_names.hpp"

namespace aura {

/// Size of a tile before the list scales it, on the 1280x720 reference canvas.
inline constexpr Vec2 kCharacterItemSize{110.0f, 110.0f};

/// A new tile named "CharacterItem", kCharacterItemSize, centred on its parent until the list places it,
/// with its CharacterItem wired (every badge hidden, the normal background) and no click listener.
GameObject* BuildCharacterItem(Engine& engine);

}  // namespace aura
