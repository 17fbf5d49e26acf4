/*
 * Finds the owning fighter once, on Awake, and keeps it.
 */
#include "fighter/hitbox_area.hpp"

#include "fighter/base_character.hpp"

namespace aura {

void HitboxArea::Awake() { parent = gameObject().GetComponentInParent<BaseCharacter>(); }

}  // namespace aura
