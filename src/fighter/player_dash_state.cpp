#include "fighter/player_dash_state.hpp"

#include <cmath>

#include "data/animation_index.hpp"
#include "fighter/player_control.hpp"

namespace aura {

void PlayerDashState::LoadData() { stateData = _parent.currentPowerData().dashStateData; }

bool PlayerDashState::CanEnterState() {
    const BaseCharacter* op = _parent._oppenent.Get();
    return op && op->canBeDashAtk && _parent.KI() >= stateData.kiCost;
}

void PlayerDashState::EnterState() {
    _parent.PlayAnimation(AnimationIndex::TELEPORT);
    _runStateTime = 0.0f;
    isAtk = false;
    _parent.PlaySound(SoundIndex::TELEPORT);
    _parent.SetKI(_parent.KI() - stateData.kiCost);
}

void PlayerDashState::ExcuseState() {
    const BaseCharacter* op = _parent._oppenent.Get();
    FighterMoveController2D* mover = _parent.moveHandler.Get();
    if (!isAtk && _runStateTime > stateData.waitTime && op && mover) {
        const Vec3 opPos = op->transform().Position();
        const Vec2 o = mover->CalDashPosition(opPos.xy());
        _parent.transform().SetPosition(Vec3{opPos.x + o.x, opPos.y + o.y, opPos.z});
        _parent.UpdateFacingEnemy();
        std::string_view strike = AnimationIndex::TELEPORT_ATK_FORWARD;
        if (std::fabs(o.x) > std::fabs(o.y)) {
            if (o.x > 0.0f) strike = AnimationIndex::TELEPORT_ATK_BACK;
        } else if (o.y > 0.0f) {
            strike = AnimationIndex::TELEPORT_ATK_DOWN;
        }
        _parent.PlayAnimation(strike);
        isAtk = true;
    }
    _runStateTime += _parent.engine().Time().deltaTime;
}

void PlayerDashState::CheckNextState() {
    if (_runStateTime > stateData.endTime) {
        _parent.ChangeState(_parent.idleState.get());
    } else if (_runStateTime > stateData.changeTime && _parent.inputCtr.teleport && CanEnterState()) {
        EnterState();
    }
}

}  // namespace aura
