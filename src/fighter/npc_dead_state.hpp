#pragma once
// The knocked-out fighter: falls to the ground if it died in the air, drifting away from the opponent,
// then tells the HUD to show the knock-out. It has no way out; the fighter's dead flag holds it here.
#include "core/engine_names.hpp"
#include "fighter/knock_out_run.hpp"
#include "fighter/npc_state.hpp"

namespace aura {

class NPCDeadState : public NpcState, public KnockOutRun {
public:
    explicit NPCDeadState(NpcControl& parent) : NpcState(StateID::NullStateID, parent) {}

    void EnterState() override;
    void ExcuseState() override;
};

}  // namespace aura
