/*
 * Runs a knock-out from the killing blow to the ground. EnterKnockOut either lands a grounded
 * fighter at once or starts the throw, and AdvanceKnockOut then steps the fall until it reports
 * the landing. Both paths end in Land.
 */
#include "fighter/knock_out_run.hpp"

#include "data/animation_index.hpp"
#include "fighter/base_character.hpp"
#include "fighter/fighter_move_controller_2d.hpp"
#include "fighter/in_game_gui.hpp"
#include "fighter/player_move_fx.hpp"
#include "fighter/player_reaction_fx.hpp"

namespace aura {

namespace {

constexpr float kThrowSpeed = 500.0f;

}  // namespace

void KnockOutRun::Land(BaseCharacter& fighter) {
    PlayerReactionFx::SmashOnGround(fighter);
    if (InGameGUI* gui = InGameGUI::instance->Get()) gui->startShowDeadOne = true;
}

void KnockOutRun::EnterKnockOut(BaseCharacter& fighter) {
    const FighterMoveController2D* mover = fighter.moveHandler.Get();
    // A fighter without a mover counts as airborne and takes the throw.
    if (mover && mover->isGrounded()) {
        Land(fighter);
        return;
    }
    PlayerMoveFx::RunTrail(fighter);
    fighter.PlayAnimation(AnimationIndex::DEAD);
    // Thrown away from the opponent, which the fighter faces.
    _velocity = {fighter.isFacingRight ? -kThrowSpeed : kThrowSpeed, 0.0f};
}

void KnockOutRun::AdvanceKnockOut(BaseCharacter& fighter) {
    if (FallStep(fighter, friction) != Fall::Landed) return;
    // Only the airborne path started a trail, so it is stopped here rather than in Land.
    PlayerMoveFx::StopTrail(fighter);
    Land(fighter);
}

}  // namespace aura
