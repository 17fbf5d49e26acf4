#pragma once
// The charged beam: a charge-up during which the opponent may teleport at the fighter, then the beam.
// When it meets the opponent's beam a struggle starts: the player taps the screen to push, and the state
// runs until the beam reports the end or the loss.
#include "fighter/player_state.hpp"
#include "fighter/ultimate_move_run.hpp"

namespace aura {

/// The beam reports through ReloadState with a `SuperSkillReloadParam`. Every effect the state spawned,
/// the beam included, goes back to the pool whenever the state is left.
class PlayerUltimateMoveState : public PlayerState, public UltimateMoveRun {
public:
    /// Length of the device vibration asked for while the move runs, and its amplitude (1..255).
    static constexpr int kVibrationMs = 10000;
    static constexpr int kVibrationAmplitude = 5;

    explicit PlayerUltimateMoveState(PlayerControl& parent) : PlayerState(StateID::UltimateMoveStateID, parent) {}

    /// Also registers every charge-up and aura effect and the beam with one copy each.
    void LoadData() override;
    /// Only while KI pays for the beam.
    bool CanEnterState() override;
    /// Also starts the device vibration when the settings allow it.
    void EnterState() override;
    /// The opponent hears of the charge-up once; each screen tap of a struggle pushes the beam.
    void ExcuseState() override;
    /// Loss first (the fighter takes its own losing hit), then the end, then the start of a struggle,
    /// which shows the HUD's push button.
    void ReloadState(const ReloadStateParam* reloadData) override;
    /// Outside a struggle the state ends at `endTime`; during one only through ReloadState or a hit.
    void CheckNextState() override;
    void ExitState() override;
};

}  // namespace aura
