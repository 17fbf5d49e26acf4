#pragma once
// The strong dash attack: a fast push at the opponent that, once it connects, turns into a strong hit
// whose length counts from the connection.
#include "core/engine_names.hpp"
#include "data/super_move_data.hpp"
#include "fighter/player_state.hpp"

namespace aura {

/// The hit rules call ReloadState (with any message) when the dash's push reaches the opponent.
class PlayerSuperMoveState : public PlayerState {
public:
    explicit PlayerSuperMoveState(PlayerControl& parent) : PlayerState(StateID::SuperMoveStateID, parent) {}

    void LoadData() override;
    void EnterState() override;
    /// The connection: restarts the state's clock and plays the strong hit.
    void ReloadState(const ReloadStateParam* reloadData) override;
    void ExcuseState() override;
    void CheckNextState() override;
    void ExitState() override;

    SuperMoveData stateData;
    float _runStateTime = 0.0f;
    float _pushSpeed = 0.0f;
    Vec2 _atkDirection;
    bool _isHitOP = false;

private:
    void StopTrail();
};

}  // namespace aura
