/*
 * Runs the shared beam steps for the computer's fighter and adds randomly timed pushes while two
 * beams struggle.
 */
#include "fighter/npc_ultimate_move_state.hpp"

#include "fighter/ai_control.hpp"
#include "fighter/npc_control.hpp"
#include "fighter/npc_idle_state.hpp"
#include "platform/system/random_source.hpp"

namespace aura {

void NPCUltimateMoveState::LoadData() { LoadBeam(_parent); }

bool NPCUltimateMoveState::CanEnterState() { return CanPayBeam(_parent); }

void NPCUltimateMoveState::EnterState() { BeginBeam(_parent); }

void NPCUltimateMoveState::ExcuseState() {
    _parent.canBeDashAtk = _runStateTime < stateData.chargeEnergyTime;
    SpawnEffects(_parent);
    if (hitUltimateMove) {
        // A draw of 0.25 pushes at once, then counts down by frame time; the next push comes on
        // the frame after the value falls below zero.
        if (_pushUltimateMoveSpd < 0.0f) {
            _pushUltimateMoveSpd = _parent.engine().Random().Range(0.0f, kMaxPushInterval);
            PushBeam();
        } else {
            _pushUltimateMoveSpd -= _parent.engine().Time().deltaTime;
        }
    }
    AdvanceClock(_parent);
}

void NPCUltimateMoveState::ReloadState(const ReloadStateParam* reloadData) {
    TakeBeamNews(_parent, reloadData, *_parent.idleState);
}

void NPCUltimateMoveState::CheckNextState() {
    if (BeamOver()) _parent.ChangeState(_parent.idleState.get());
}

void NPCUltimateMoveState::ExitState() {
    EndBeam(_parent);
    // CheckNextState goes to idle directly instead of through AIControl, so the finished task has
    // to be cleared here.
    if (AIControl* ai = _parent.aiControl.Get()) ai->CompleteTask();
}

}  // namespace aura
