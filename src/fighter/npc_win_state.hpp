#pragma once
// The victory pose: the fighter settles on the ground and poses. It has no way out.
#include "core/engine_names.hpp"
#include "fighter/npc_state.hpp"
#include "fighter/victory_run.hpp"

namespace aura {

class NPCWinState : public NpcState, public VictoryRun {
public:
    explicit NPCWinState(NpcControl& parent) : NpcState(StateID::NullStateID, parent) {}

    /// Records the match as lost for the player through the fighter's `fightEntry.setPlayerWin` when
    /// it is set, whatever an earlier fight recorded.
    void EnterState() override;
    void ExcuseState() override;
};

}  // namespace aura
