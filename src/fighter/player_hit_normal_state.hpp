#pragma once
// Reeling from a normal or broken hit: knocked straight away from the opponent, then back to idle.
#include "data/hit_data.hpp"
#include "core/engine_names.hpp"
#include "fighter/player_state.hpp"

namespace aura {

class PlayerHitNormalState : public PlayerState {
public:
    explicit PlayerHitNormalState(PlayerControl& parent) : PlayerState(StateID::HitNormalStateID, parent) {}

    void EnterState() override;
    /// A further normal or broken hit while reeling: the reaction starts over with the new `hitData`.
    void ReloadState(const ReloadStateParam* reloadData) override;
    void ExcuseState() override;
    void CheckNextState() override;

    /// The hit being suffered; the hit rules write it before entering or reloading this state.
    HitData hitData;
    Vec2 hitDirection;
    float _runStateTime = 0.0f;
    float _hitSpeed = 0.0f;
};

}  // namespace aura
