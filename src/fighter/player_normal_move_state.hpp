#pragma once
// The KI blast: the fighter turns to the opponent, flashes a hand and throws a blast at it, alternating
// hands from one blast to the next.
#include "data/normal_move_data.hpp"
#include "fighter/player_move_fx.hpp"
#include "fighter/player_state.hpp"

namespace aura {

class PlayerNormalMoveState : public PlayerState {
public:
    explicit PlayerNormalMoveState(PlayerControl& parent) : PlayerState(StateID::NormalMoveStateID, parent) {}

    /// Also registers the blast (5 copies) and the hand flash (3) on the effect pool.
    void LoadData() override;
    /// Only while KI pays for the blast.
    bool CanEnterState() override;
    void EnterState() override;
    void ExcuseState() override;
    void CheckNextState() override;
    /// Switches hands for the next blast.
    void ExitState() override;

    NormalMoveData stateData;
    float _runStateTime = 0.0f;
    /// The hand of the next blast; the first blast of a fight uses the right one ("Normal_Skill_1").
    bool isLeftHand = false;
    bool isSpawnParticle = false;
    bool isSpawnProjectile = false;
    /// Run on each blast right after it is spawned; see PlayerMoveFx::LaunchHook.
    PlayerMoveFx::LaunchHook startSkill;
};

}  // namespace aura
