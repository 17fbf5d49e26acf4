#include "fighter/player_charge_energy_state.hpp"

#include "data/animation_index.hpp"
#include "fighter/player_control.hpp"

namespace aura {

void PlayerChargeEnergyState::EnterState() {
    PlayerControl& p = _parent;
    isMaxKi = false;
    if (p.KI() < p.KiCap()) {
        p.PlayAnimation(AnimationIndex::CHARGE);
        isActiveCharge = false;
        waitTime = p.currentPowerData().chargeEnergyData.waitTime;
    } else if (p.isMaxPowerLevel()) {
        isMaxKi = true;
        p.PlayAnimation(AnimationIndex::IDLE);
    } else {
        p.SetKI(p.KI() - kTransformCost);
        p.PowerUpLevel();
        p.PlayAnimation(AnimationIndex::TRANSFORM);
        p.PlaySound(SoundIndex::TRANSFORM);
        isActiveCharge = false;
        waitTime = p.currentPowerData().chargeEnergyData.tranformTime;
    }
}

void PlayerChargeEnergyState::ExcuseState() {
    PlayerControl& p = _parent;
    const float dt = p.engine().Time().deltaTime;
    const float cap = p.KiCap();
    if (!isMaxKi) {
        if (isActiveCharge) {
            if (p.KI() >= cap) {
                isMaxKi = true;
                p.PlayAnimation(AnimationIndex::IDLE);
            } else {
                p.SetKI(p.KI() + dt * p.currentPowerData().chargeEnergyData.recoverySpd);
            }
        } else {
            if (waitTime < 0.0f) {
                isActiveCharge = true;
                p.PlayAnimation(AnimationIndex::CHARGE);
            }
            waitTime -= dt;
        }
    }
    if (p.KI() > cap) p.SetKI(cap);
    p.UpdateFacingEnemy();
}

void PlayerChargeEnergyState::CheckNextState() {
    if (!_parent.inputCtr.charge && waitTime < 0.0f) _parent.ChangeState(_parent.idleState.get());
}

}  // namespace aura
