#pragma once
// The charged beam: a charge-up during which the opponent may teleport at the fighter, then the beam.
// When it meets the opponent's beam a struggle starts: the player taps the screen to push, and the state
// runs until the beam reports the end or the loss.
#include <cstddef>
#include <functional>
#include <vector>

#include "data/ultimate_move_data.hpp"
#include "fighter/player_move_fx.hpp"
#include "fighter/player_state.hpp"

namespace aura {

/// The beam reports through ReloadState with a `SuperSkillReloadParam`. Every effect the state spawned,
/// the beam included, goes back to the pool whenever the state is left.
class PlayerUltimateMoveState : public PlayerState {
public:
    /// Each screen tap of a struggle adds `pushSpeed` to the beam's growth speed.
    using PushHook = std::function<void(GameObject& beam, float pushSpeed)>;

    /// Length of the device vibration asked for while the move runs, and its amplitude (1..255).
    static constexpr int kVibrationMs = 10000;
    static constexpr int kVibrationAmplitude = 5;

    explicit PlayerUltimateMoveState(PlayerControl& parent) : PlayerState(StateID::UltimateMoveStateID, parent) {}

    /// Also registers every charge-up and aura effect and the beam with one copy each.
    void LoadData() override;
    /// Only while KI pays for the beam.
    bool CanEnterState() override;
    void EnterState() override;
    void ExcuseState() override;
    /// Loss first (the fighter takes its own losing hit), then the end, then the start of a struggle.
    void ReloadState(const ReloadStateParam* reloadData) override;
    /// Outside a struggle the state ends at `endTime`; during one only through ReloadState or a hit.
    void CheckNextState() override;
    void ExitState() override;

    UltimateMoveData stateData;
    float _runStateTime = 0.0f;
    std::vector<Ref<GameObject>> prepareFxSpawn;
    std::vector<Ref<GameObject>> auraFxSpawn;
    bool isSpawnProjectile = false;
    std::size_t spawnPrepareFxIndex = 0;
    std::size_t spawnAuraFxIndex = 0;
    /// Toward the opponent as the move began, kept for the whole move.
    Vec3 atkDirection;
    /// A beam struggle is running.
    bool hitUltimateMove = false;
    /// The launched beam; empty before the launch.
    Ref<GameObject> superSkill;
    /// Run on the beam right after it is spawned; see PlayerMoveFx::LaunchHook.
    PlayerMoveFx::LaunchHook startSkill;
    PushHook pushSkill;

private:
    void SpawnDue(const std::vector<ParticleEffect>& entries, std::size_t& nextIndex, std::vector<Ref<GameObject>>& kept);
    void LaunchBeam();
    void ShowPushButton(bool show);
};

}  // namespace aura
