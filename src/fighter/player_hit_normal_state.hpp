#pragma once
// Reeling from a normal or broken hit: knocked straight away from the opponent, then back to idle.
#include "core/engine_names.hpp"
#include "fighter/hit_reaction_run.hpp"
#include "fighter/player_state.hpp"

namespace aura {

class PlayerHitNormalState : public PlayerState, public HitReactionRun {
public:
    explicit PlayerHitNormalState(PlayerControl& parent) : PlayerState(StateID::HitNormalStateID, parent) {}

    void EnterState() override;
    /// A further normal or broken hit while reeling: the reaction starts over with the new `hitData`.
    void ReloadState(const ReloadStateParam* reloadData) override;
    void ExcuseState() override;
    /// Idle once the stun is over.
    void CheckNextState() override;
};

}  // namespace aura
