#pragma once
// The charged beam both fighters fire: pay, charge up with timed effects, launch the beam, and hear
// from it whether it ended, met the other beam or lost the struggle. Each fighter's state adds how it
// treats the charge-up, how it pushes in a struggle and what it does when it leaves.
#include <cstddef>
#include <functional>
#include <vector>

#include "core/engine_names.hpp"
#include "data/reload_state_param.hpp"
#include "data/ultimate_move_data.hpp"
#include "fighter/player_move_fx.hpp"

namespace aura {

class BaseCharacter;
class BasicState;

/// A base of both fighters' ultimate-move states; the state passes its own fighter to every call.
/// Every effect the run spawned, the beam included, is given back by EndBeam.
class UltimateMoveRun {
public:
    /// Each push of a struggle adds `pushSpeed` to the beam's growth speed.
    using PushHook = std::function<void(GameObject& beam, float pushSpeed)>;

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

protected:
    UltimateMoveRun() = default;
    ~UltimateMoveRun() = default;
    UltimateMoveRun(const UltimateMoveRun&) = delete;
    UltimateMoveRun& operator=(const UltimateMoveRun&) = delete;

    /// Takes the level's beam; registers every charge-up and aura effect (1 copy, at most 5) and the
    /// beam (1 copy, at most 1) on the pool.
    void LoadBeam(BaseCharacter& fighter);
    bool CanPayBeam(const BaseCharacter& fighter) const;
    /// Pays `kiCost`, faces the opponent, plays the charge-up and resets the run.
    void BeginBeam(BaseCharacter& fighter);
    /// The charge-up and aura effects whose time has come, then the beam once its time has come.
    void SpawnEffects(BaseCharacter& fighter);
    /// One push of the launched beam; nothing before the launch.
    void PushBeam();
    void AdvanceClock(const BaseCharacter& fighter);
    /// The beam's news, in this order: a lost struggle (the fighter takes its own losing hit), the
    /// beam's end (`idle`), the start of a struggle. Returns whether a struggle started.
    bool TakeBeamNews(BaseCharacter& fighter, const ReloadStateParam* reloadData, BasicState& idle);
    /// Outside a struggle, past `endTime`.
    bool BeamOver() const { return !hitUltimateMove && _runStateTime > stateData.endTime; }
    /// The fighter is no longer open to a teleport; every spawned effect goes back to the pool.
    void EndBeam(BaseCharacter& fighter);
    /// Shows or hides the HUD's push button; nothing without a HUD.
    static void ShowPushButton(bool show);

private:
    void SpawnDue(BaseCharacter& fighter, const std::vector<ParticleEffect>& entries, std::size_t& nextIndex,
                  std::vector<Ref<GameObject>>& kept);
    void LaunchBeam(BaseCharacter& fighter);
};

}  // namespace aura
