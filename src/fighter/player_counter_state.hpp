#pragma once
// The counter stance: a short lunge that parries a counterable hit and strikes back, then launches the
// counter's projectiles and sparks.
#include "core/engine_names.hpp"
#include "fighter/counter_run.hpp"
#include "fighter/player_state.hpp"

namespace aura {

class PlayerCounterState : public PlayerState, public CounterRun {
public:
    explicit PlayerCounterState(PlayerControl& parent) : PlayerState(StateID::CounterStateID, parent) {}

    /// Takes the level's counter data and readies one pooled copy of each of its effects.
    void LoadData() override;
    void EnterState() override;
    /// A counterable hit was parried (the hit rules already struck back): the counter-attack begins.
    void ReloadState(const ReloadStateParam* reloadData) override;
    void ExcuseState() override;
    /// The counter-attack ends in Idle after `counterTime`; a stance that parried nothing ends after
    /// `endTime` in Block while block is held, else in Idle.
    void CheckNextState() override;
    void ExitState() override;
};

}  // namespace aura
