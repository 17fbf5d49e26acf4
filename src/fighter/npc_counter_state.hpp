#pragma once
// The computer's counter stance: the player's lunge, parry and strike-back, with the follow-up chosen by
// the decision-maker.
#include "core/engine_names.hpp"
#include "fighter/counter_run.hpp"
#include "fighter/npc_state.hpp"

namespace aura {

class NPCCounterState : public NpcState, public CounterRun {
public:
    explicit NPCCounterState(NpcControl& parent) : NpcState(StateID::CounterStateID, parent) {}

    /// Takes the level's counter data and readies one pooled copy of each of its effects.
    void LoadData() override;
    void EnterState() override;
    /// A counterable hit was parried (the hit rules already struck back): the counter-attack begins.
    void ReloadState(const ReloadStateParam* reloadData) override;
    void ExcuseState() override;
    /// After `counterTime` the decision-maker picks the counter-attack's follow-up; a stance that
    /// parried nothing hands back an empty task after `endTime`.
    void CheckNextState() override;
    void ExitState() override;
};

}  // namespace aura
