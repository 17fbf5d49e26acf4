#pragma once
// One step of the computer's four-step melee combo: the player's lunge, with the next step chosen by the
// decision-maker once the step's change time has passed.
#include "core/engine_names.hpp"
#include "fighter/atk_combo_run.hpp"
#include "fighter/npc_state.hpp"

namespace aura {

/// The fighter owns one per step, in slots 0 to 3 of its combo array; all share `AtkComboStateID`.
/// The hit rules send an `AtkReloadParam` through ReloadState when this step's hit reaches the opponent.
class NPCAtkComboState : public NpcState, public AtkComboRun {
public:
    /// `comboIndex` is 0 to 3 and fixed for the state's life.
    NPCAtkComboState(NpcControl& parent, int comboIndex)
        : NpcState(StateID::AtkComboStateID, parent), AtkComboRun(comboIndex) {}

    void LoadData() override;
    void EnterState() override;
    void ReloadState(const ReloadStateParam* reloadData) override;
    void ExcuseState() override;
    /// Idle after `endTime`; before that, on the first frame past `changeTime`, the decision-maker is
    /// asked once what follows this step (it may chain, end the task or delay a follow-up).
    void CheckNextState() override;
    /// A landed hit gives KI back while KI is below the level's maxKI.
    void ExitState() override;

    /// The decision-maker has been asked for this run.
    bool isAiThinking = false;
};

}  // namespace aura
