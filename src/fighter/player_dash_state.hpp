#pragma once
// The teleport: vanish, reappear beside the opponent and strike; chainable while the opponent stays open.
#include "fighter/dash_run.hpp"
#include "fighter/player_state.hpp"

namespace aura {

class PlayerDashState : public PlayerState, public DashRun {
public:
    explicit PlayerDashState(PlayerControl& parent) : PlayerState(StateID::DashStateID, parent) {}

    void LoadData() override;
    /// Only while the opponent is open to it (charging a beam, reeling from a hard hit) and KI pays for it.
    bool CanEnterState() override;
    /// Also the re-entry of a chained teleport.
    void EnterState() override;
    void ExcuseState() override;
    void CheckNextState() override;
};

}  // namespace aura
