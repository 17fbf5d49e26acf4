#pragma once
// Flying from a hard hit: bounces off the stage's walls and sky, smashes into the ground, and leaves the
// fighter open to the opponent's teleport while airborne.
#include "core/engine_names.hpp"
#include "fighter/hit_reaction_run.hpp"
#include "fighter/player_state.hpp"

namespace aura {

class PlayerHitHardState : public PlayerState, public HitReactionRun {
public:
    explicit PlayerHitHardState(PlayerControl& parent) : PlayerState(StateID::HitHardStateID, parent) {}

    void EnterState() override;
    /// A further hard hit: the flight starts over with the new `hitData`.
    void ReloadState(const ReloadStateParam* reloadData) override;
    void ExcuseState() override;
    /// Idle once the stun is over.
    void CheckNextState() override;
    void ExitState() override;
};

}  // namespace aura
