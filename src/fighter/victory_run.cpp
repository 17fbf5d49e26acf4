#include "fighter/victory_run.hpp"

#include "data/animation_index.hpp"
#include "fighter/base_character.hpp"
#include "fighter/fighter_move_controller_2d.hpp"

namespace aura {

void VictoryRun::EnterVictory(BaseCharacter& fighter) {
    fighter.StopFacingEnemy();
    const FighterMoveController2D* mover = fighter.moveHandler.Get();
    fighter.PlayAnimation(mover && mover->isGrounded() ? AnimationIndex::WIN : AnimationIndex::MOVE_DOWN);
}

void VictoryRun::AdvanceVictory(BaseCharacter& fighter) {
    // The victor falls straight down: its horizontal speed is already 0, so no drag is needed.
    if (FallStep(fighter, 0.0f) == Fall::Landed) fighter.PlayAnimation(AnimationIndex::WIN);
}

}  // namespace aura
