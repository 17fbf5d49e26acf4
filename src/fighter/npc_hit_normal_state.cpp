#include "fighter/npc_hit_normal_state.hpp"

#include "fighter/ai_control.hpp"
#include "fighter/npc_control.hpp"

namespace aura {

void NPCHitNormalState::EnterState() {
    StartKnockBack(_parent);
    // A plan made before the hit, a delayed combo follow-up above all, no longer fits the fight.
    if (AIControl* ai = _parent.aiControl.Get()) ai->ForceStopTask();
}

void NPCHitNormalState::ReloadState(const ReloadStateParam* reloadData) {
    (void)reloadData;
    StartKnockBack(_parent);
}

void NPCHitNormalState::ExcuseState() { AdvanceKnockBack(_parent); }

void NPCHitNormalState::CheckNextState() {
    if (!StunOver()) return;
    if (AIControl* ai = _parent.aiControl.Get()) ai->EndCurrentTask();
}

}  // namespace aura
