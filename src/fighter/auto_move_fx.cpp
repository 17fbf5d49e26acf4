/*
 * Shifts the object every frame, scaling the step by deltaTime.
 */
#include "fighter/auto_move_fx.hpp"

namespace aura {

void AutoMoveFX::Update() {
    Transform& t = transform();
    t.SetPosition(t.Position() + moveDirection * (speed * engine().Time().deltaTime));
}

}  // namespace aura
