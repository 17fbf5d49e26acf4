#pragma once
// Guarding: normal and hard hits do nothing while the block button is held.
#include "fighter/player_state.hpp"

namespace aura {

class PlayerBlockState : public PlayerState {
public:
    explicit PlayerBlockState(PlayerControl& parent) : PlayerState(StateID::BlockStateID, parent) {}

    void EnterState() override;
    /// A hit was absorbed: turn to face the attacker.
    void ReloadState(const ReloadStateParam* reloadData) override;
    void CheckNextState() override;
};

}  // namespace aura
