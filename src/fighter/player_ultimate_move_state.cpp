/*
 * Drives the charged beam through the shared beam run and adds the player's own parts: the
 * vibration, the alert to the opponent and the taps of a struggle. News of the beam arrives
 * through ReloadState.
 */
#include "fighter/player_ultimate_move_state.hpp"

#include "fighter/player_control.hpp"
#include "platform/system/haptics.hpp"
#include "save/data_manager.hpp"

namespace aura {

void PlayerUltimateMoveState::LoadData() { LoadBeam(_parent); }

bool PlayerUltimateMoveState::CanEnterState() { return CanPayBeam(_parent); }

void PlayerUltimateMoveState::EnterState() {
    BeginBeam(_parent);
    if (DataManager::I()->isVibrateOn()) _parent.engine().GetHaptics().Vibrate(kVibrationMs, kVibrationAmplitude);
}

void PlayerUltimateMoveState::ExcuseState() {
    PlayerControl& p = _parent;
    if (_runStateTime < stateData.chargeEnergyTime) {
        // The charge-up is the opponent's chance to teleport in; it hears of it once.
        if (!p.canBeDashAtk) {
            if (BaseCharacter* op = p._oppenent.Get()) op->AlertUltimateMove();
            // Doubles as the once-only latch: set on the first charging step, it keeps later steps
            // from alerting again, even if there was no opponent to tell.
            p.canBeDashAtk = true;
        }
    } else {
        p.canBeDashAtk = false;
    }
    SpawnEffects(p);
    if (hitUltimateMove && p.inputCtr.screenTab) PushBeam();
    AdvanceClock(p);
}

void PlayerUltimateMoveState::ReloadState(const ReloadStateParam* reloadData) {
    if (TakeBeamNews(_parent, reloadData, *_parent.idleState)) ShowPushButton(true);
}

void PlayerUltimateMoveState::CheckNextState() {
    if (BeamOver()) _parent.ChangeState(_parent.idleState.get());
}

void PlayerUltimateMoveState::ExitState() {
    EndBeam(_parent);
    // The vibration was requested for a fixed 10000 ms, so a move that ends sooner has to cut it
    // off here.
    _parent.engine().GetHaptics().Cancel();
}

}  // namespace aura
