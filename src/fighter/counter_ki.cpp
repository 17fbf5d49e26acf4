/*
 * Settles a counter projectile's contact: a tagged blast is told to destroy itself, a hitbox with
 * a parent receives hitData, and the projectile ends whatever it touched.
 */
#include "fighter/counter_ki.hpp"

#include "fighter/base_character.hpp"
#include "fighter/fight_effects.hpp"
#include "fighter/hitbox_area.hpp"

namespace aura {

void CounterKi::OnTouch(GameObject& other) {
    if (other.CompareTag(FightEffect::KI_BLAST_TAG)) {
        if (auto* skill = other.GetComponent<BaseSkill>()) skill->GetDestroy();
    } else if (const auto* area = other.GetComponent<HitboxArea>(); area != nullptr && area->parent) {
        area->parent->OnGetHit(hitData, transform().Position());
    }
    GetDestroy();
}

}  // namespace aura
