/*
 * Ties a launched skill to its fighter and adds that fighter's opMask to its targets.
 */
#include "fighter/base_skill.hpp"

#include "fighter/base_character.hpp"

namespace aura {

void BaseSkill::StartSkill(BaseCharacter& newOwner) {
    owner = &newOwner;
    targetMask = (platform::LayerMask{1} << gameObject().layer()) | newOwner.opMask;
}

}  // namespace aura
