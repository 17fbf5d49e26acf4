#pragma once
// A fighter's HUD block as the fighters see it: the HP and KI bars. The fight HUD replaces this
// stand-in with its panel (bars, texts, avatar); the fighters only ever call the two setters below.
#include "core/engine_names.hpp"

namespace aura {

/// Lives on the HUD's panel object; a fighter holds it as `Ref<Hub>` and skips the update when it is none.
class Hub : public Component {
public:
    /// `fraction` of the HP bar to fill, with the numbers shown beside it.
    void SetHp(float fraction, int maxhp, int hp);
    /// `fraction` of the KI bar to fill; `maxki` scales the number shown.
    void SetMana(float fraction, float maxki);

    /// What the bars show now, so the fight can be checked without drawing it.
    float hpFraction = 1.0f;
    int shownMaxHp = 0;
    int shownHp = 0;
    float manaFraction = 0.0f;
    float shownMaxKi = 0.0f;
};

}  // namespace aura
