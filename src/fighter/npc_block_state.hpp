#pragma once
// The computer's guard: normal and hard hits do nothing until the block time has run down.
#include "fighter/npc_state.hpp"

namespace aura {

class NPCBlockState : public NpcState {
public:
    explicit NPCBlockState(NpcControl& parent) : NpcState(StateID::BlockStateID, parent) {}

    void EnterState() override;
    /// A hit was absorbed: turn to face the attacker and let the decision-maker extend the block or strike back.
    void ReloadState(const ReloadStateParam* reloadData) override;
    void ExcuseState() override;
    void CheckNextState() override;
    /// The block lasts at least `time` seconds from now; it never shortens.
    void SetBlockTime(float time);

    /// Seconds of guard left; kept between blocks.
    float blockTime = 0.0f;
};

}  // namespace aura
