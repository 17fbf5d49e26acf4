#pragma once
// One step of the four-step melee combo: a short lunge that stops at the opponent, chained to the next
// step by an attack press inside the step's window.
#include "core/engine_names.hpp"
#include "data/atk_state_data.hpp"
#include "fighter/player_state.hpp"

namespace aura {

/// The fighter owns one per step, in slots 0 to 3 of its combo array; all share `AtkComboStateID`.
/// The hit rules send an `AtkReloadParam` through ReloadState when this step's hit reaches the opponent.
class PlayerAtkComboState : public PlayerState {
public:
    /// `comboIndex` is 0 to 3 and fixed for the state's life.
    PlayerAtkComboState(PlayerControl& parent, int comboIndex)
        : PlayerState(StateID::AtkComboStateID, parent), _comboIndex(comboIndex) {}

    void LoadData() override;
    void EnterState() override;
    void ReloadState(const ReloadStateParam* reloadData) override;
    void ExcuseState() override;
    void CheckNextState() override;
    /// A landed hit gives KI back, but never past the level's unboosted maxKI.
    void ExitState() override;

    int comboIndex() const { return _comboIndex; }

    AtkStateData stateData;
    float _runStateTime = 0.0f;
    float _atkSpeed = 0.0f;
    Vec2 _atkDirection;
    bool _isHitOP = false;
    bool _isHitBlock = false;

private:
    void StopTrail();

    int _comboIndex = 0;
};

}  // namespace aura
