#include "fighter/player_dead_state.hpp"

#include <algorithm>

#include "data/animation_index.hpp"
#include "fighter/in_game_gui.hpp"
#include "fighter/player_control.hpp"
#include "fighter/player_reaction_fx.hpp"

namespace aura {

namespace {

constexpr float kThrowSpeed = 500.0f;

bool Grounded(const PlayerControl& fighter) {
    const FighterMoveController2D* mover = fighter.moveHandler.Get();
    return mover && mover->isGrounded();
}

void Land(PlayerControl& fighter) {
    PlayerReactionFx::SmashOnGround(fighter);
    if (InGameGUI* gui = InGameGUI::instance->Get()) gui->startShowDeadOne = true;
}

}  // namespace

void PlayerDeadState::EnterState() {
    if (Grounded(_parent)) {
        Land(_parent);
        return;
    }
    PlayerReactionFx::RunTrail(_parent);
    _parent.PlayAnimation(AnimationIndex::DEAD);
    // Thrown away from the opponent, which the fighter faces.
    _velocity = {_parent.isFacingRight ? -kThrowSpeed : kThrowSpeed, 0.0f};
}

void PlayerDeadState::ExcuseState() {
    FighterMoveController2D* mover = _parent.moveHandler.Get();
    if (!mover) return;
    if (mover->becameGroundedThisFrame()) {
        PlayerReactionFx::StopTrail(_parent);
        Land(_parent);
        return;
    }
    if (mover->isGrounded()) return;
    const float dt = _parent.engine().Time().deltaTime;
    _velocity.y -= gravity * dt;
    const float slowDown = friction * dt;
    _velocity.x = _velocity.x > 0.0f ? std::max(0.0f, _velocity.x - slowDown) : std::min(0.0f, _velocity.x + slowDown);
    mover->move(_velocity * dt);
    _velocity = mover->velocity;
}

}  // namespace aura
