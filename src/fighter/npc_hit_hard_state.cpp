#include "fighter/npc_hit_hard_state.hpp"

#include "fighter/ai_control.hpp"
#include "fighter/npc_control.hpp"

namespace aura {

void NPCHitHardState::EnterState() {
    StartFlight(_parent);
    // A plan made before the hit, a delayed combo follow-up above all, no longer fits the fight.
    if (AIControl* ai = _parent.aiControl.Get()) ai->ForceStopTask();
}

void NPCHitHardState::ReloadState(const ReloadStateParam* reloadData) {
    (void)reloadData;
    RestartFlight(_parent);
}

void NPCHitHardState::ExcuseState() { AdvanceFlight(_parent); }

void NPCHitHardState::CheckNextState() {
    if (!StunOver()) return;
    if (AIControl* ai = _parent.aiControl.Get()) ai->EndCurrentTask();
}

void NPCHitHardState::ExitState() { LeaveFlight(_parent); }

}  // namespace aura
