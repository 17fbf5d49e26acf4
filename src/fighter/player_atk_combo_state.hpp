#pragma once
// One step of the four-step melee combo: a short lunge that stops at the opponent, chained to the next
// step by an attack press inside the step's window.
#include "core/engine_names.hpp"
#include "fighter/atk_combo_run.hpp"
#include "fighter/player_state.hpp"

namespace aura {

/// The fighter owns one per step, in slots 0 to 3 of its combo array; all share `AtkComboStateID`.
/// The hit rules send an `AtkReloadParam` through ReloadState when this step's hit reaches the opponent.
class PlayerAtkComboState : public PlayerState, public AtkComboRun {
public:
    /// `comboIndex` is 0 to 3 and fixed for the state's life.
    PlayerAtkComboState(PlayerControl& parent, int comboIndex)
        : PlayerState(StateID::AtkComboStateID, parent), AtkComboRun(comboIndex) {}

    void LoadData() override;
    void EnterState() override;
    void ReloadState(const ReloadStateParam* reloadData) override;
    void ExcuseState() override;
    /// Steps 0 to 2 chain on an attack press after `changeTime`; the last step cancels into block,
    /// charge or the KI blast; every step ends in Idle or Move after `endTime`.
    void CheckNextState() override;
    /// A landed hit gives KI back, but never past the level's unboosted maxKI.
    void ExitState() override;
};

}  // namespace aura
