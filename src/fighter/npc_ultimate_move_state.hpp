#pragma once
// The computer's charged beam: the player's charge-up and launch; in a struggle the computer pushes its
// beam at random intervals of at most 0.4 s, and the state runs until the beam reports the end or the loss.
#include "fighter/npc_state.hpp"
#include "fighter/ultimate_move_run.hpp"

namespace aura {

/// The beam reports through ReloadState with a `SuperSkillReloadParam`. Every effect the state spawned,
/// the beam included, goes back to the pool whenever the state is left.
class NPCUltimateMoveState : public NpcState, public UltimateMoveRun {
public:
    /// Longest wait between two pushes of a struggle (s); each wait is drawn uniformly from [0, this].
    static constexpr float kMaxPushInterval = 0.4f;

    explicit NPCUltimateMoveState(NpcControl& parent) : NpcState(StateID::UltimateMoveStateID, parent) {}

    /// Also registers every charge-up and aura effect and the beam with one copy each.
    void LoadData() override;
    /// Only while KI pays for the beam.
    bool CanEnterState() override;
    /// The player's entry without the device vibration.
    void EnterState() override;
    /// Open to the player's teleport during the charge-up (the player is not told of it); in a struggle,
    /// a push whenever the countdown has run out.
    void ExcuseState() override;
    /// Loss first (the fighter takes its own losing hit), then the end, then the start of a struggle;
    /// the HUD's push button is the player's and is only hidden here.
    void ReloadState(const ReloadStateParam* reloadData) override;
    /// Outside a struggle the state ends at `endTime`; during one only through ReloadState or a hit.
    void CheckNextState() override;
    /// Also clears the decision-maker's task.
    void ExitState() override;

    /// Countdown to the next push of a struggle; kept between runs.
    float _pushUltimateMoveSpd = 0.0f;
};

}  // namespace aura
