#pragma once
// Flying from a hard hit: bounces off the stage's walls and sky, smashes into the ground, and leaves the
// fighter open to the opponent's teleport while airborne.
#include "data/hit_data.hpp"
#include "core/engine_names.hpp"
#include "fighter/player_state.hpp"

namespace aura {

class PlayerHitHardState : public PlayerState {
public:
    explicit PlayerHitHardState(PlayerControl& parent) : PlayerState(StateID::HitHardStateID, parent) {}

    void EnterState() override;
    /// A further hard hit: the flight starts over with the new `hitData`.
    void ReloadState(const ReloadStateParam* reloadData) override;
    void ExcuseState() override;
    void CheckNextState() override;
    void ExitState() override;

    /// The hit being suffered; the hit rules write it before entering or reloading this state.
    HitData hitData;
    Vec2 hitDirection;
    float _runStateTime = 0.0f;
    float _hitSpeed = 0.0f;
};

}  // namespace aura
