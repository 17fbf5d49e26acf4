#pragma once
// The computer's teleport attack: vanish, reappear beside the opponent and strike; the decision-maker may
// teleport again or answer with a beam.
#include "fighter/dash_run.hpp"
#include "fighter/npc_state.hpp"

namespace aura {

class NPCDashState : public NpcState, public DashRun {
public:
    explicit NPCDashState(NpcControl& parent) : NpcState(StateID::DashStateID, parent) {}

    void LoadData() override;
    /// Only while the opponent is open to it (charging a beam, reeling from a hard hit) and KI pays for it.
    bool CanEnterState() override;
    void EnterState() override;
    /// Starts the teleport over in place (the entry steps).
    void ResetDash();
    void ExcuseState() override;
    /// Past `endTime` the task ends; past `changeTime` the decision-maker is asked every frame.
    void CheckNextState() override;
};

}  // namespace aura
