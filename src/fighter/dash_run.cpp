/*
 * Plays the teleport in two phases split by isAtk: StartDash vanishes and pays, then AdvanceDash
 * moves the fighter and strikes. StartDash does not check the KI itself, so DashAllowed has to be
 * asked first.
 */
#include "fighter/dash_run.hpp"

#include <cmath>
#include <string_view>

#include "data/animation_index.hpp"
#include "fighter/base_character.hpp"
#include "fighter/fighter_move_controller_2d.hpp"
#include "fighter/player_move_fx.hpp"

namespace aura {

void DashRun::LoadDash(const BaseCharacter& fighter) { stateData = fighter.currentPowerData().dashStateData; }

bool DashRun::DashAllowed(const BaseCharacter& fighter) const {
    const BaseCharacter* op = fighter._oppenent.Get();
    return op && op->canBeDashAtk && fighter.KI() >= stateData.kiCost;
}

void DashRun::StartDash(BaseCharacter& fighter) {
    fighter.PlayAnimation(AnimationIndex::TELEPORT);
    _runStateTime = 0.0f;
    isAtk = false;
    fighter.PlaySound(SoundIndex::TELEPORT);
    fighter.SetKI(fighter.KI() - stateData.kiCost);
}

void DashRun::AdvanceDash(BaseCharacter& fighter) {
    const BaseCharacter* op = fighter._oppenent.Get();
    FighterMoveController2D* mover = fighter.moveHandler.Get();
    // With no opponent or mover the strike stays pending and is tried again next frame, as isAtk
    // is still false.
    if (!isAtk && _runStateTime > stateData.waitTime && op && mover) {
        const Vec3 opPos = op->transform().Position();
        const Vec2 o = mover->CalDashPosition(opPos.xy());
        // Called while the fighter still stands at the old spot; the facing update has to follow
        // the move, since the side may have changed.
        PlayerMoveFx::LeaveAfterImage(fighter);
        fighter.transform().SetPosition(Vec3{opPos.x + o.x, opPos.y + o.y, opPos.z});
        fighter.UpdateFacingEnemy();
        std::string_view strike = AnimationIndex::TELEPORT_ATK_FORWARD;
        // The larger offset axis picks the strike, ties counting as vertical: (30, 10) gives the
        // back attack, (5, 40) the down attack, and (-30, 10) or (5, -40) keeps the forward one.
        if (std::fabs(o.x) > std::fabs(o.y)) {
            if (o.x > 0.0f) strike = AnimationIndex::TELEPORT_ATK_BACK;
        } else if (o.y > 0.0f) {
            strike = AnimationIndex::TELEPORT_ATK_DOWN;
        }
        fighter.PlayAnimation(strike);
        isAtk = true;
    }
    _runStateTime += fighter.engine().Time().deltaTime;
}

}  // namespace aura
