/*
 * Holds the guard while blockTime counts down, then tells the decision-maker to end its task; the
 * state does not change itself.
 */
#include "fighter/npc_block_state.hpp"

#include <algorithm>

#include "data/animation_index.hpp"
#include "fighter/ai_control.hpp"
#include "fighter/npc_control.hpp"

namespace aura {

void NPCBlockState::EnterState() {
    _parent.PlaySound(SoundIndex::JUMP);
    _parent.PlayAnimation(AnimationIndex::BLOCK);
}

void NPCBlockState::ReloadState(const ReloadStateParam* reloadData) {
    (void)reloadData;
    _parent.ForceFacingEnemy();
    if (AIControl* ai = _parent.aiControl.Get()) ai->BlockStateThinking();
}

void NPCBlockState::ExcuseState() { blockTime -= _parent.engine().Time().deltaTime; }

void NPCBlockState::CheckNextState() {
    if (blockTime >= 0.0f) return;
    if (AIControl* ai = _parent.aiControl.Get()) ai->EndCurrentTask();
}

void NPCBlockState::SetBlockTime(float time) { blockTime = std::max(blockTime, time); }

}  // namespace aura
