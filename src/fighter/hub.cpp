#include "fighter/hub.hpp"

namespace aura {

void Hub::SetHp(float fraction, int maxhp, int hp) {
    hpFraction = fraction;
    shownMaxHp = maxhp;
    shownHp = hp;
}

void Hub::SetMana(float fraction, float maxki) {
    manaFraction = fraction;
    shownMaxKi = maxki;
}

}  // namespace aura
