#pragma once
// The counter stance both fighters share: a short lunge with the parry armed, and once a counterable
// hit has been parried, the counter-attack that launches the level's projectiles and sparks. Each
// fighter's counter state adds its own choice of what comes next.
#include <vector>

#include "core/engine_names.hpp"
#include "data/counter_state_data.hpp"
#include "fighter/player_move_fx.hpp"

namespace aura {

class BaseCharacter;

/// A base of both fighters' counter states; the state passes its own fighter to every call.
class CounterRun {
public:
    CounterStateData stateData;
    float _runStateTime = 0.0f;
    float _counterSpeed = 0.0f;
    Vec2 _counterDirection;
    /// The parry has triggered: the stance became the counter-attack.
    bool counterActive = false;
    int spawnProjectileIndex = 0;
    int spawnFXIndex = 0;
    /// Run on each projectile right after it is spawned (sparks are plain effects); see
    /// PlayerMoveFx::LaunchHook.
    PlayerMoveFx::LaunchHook startSkill;

protected:
    CounterRun() = default;
    ~CounterRun() = default;
    CounterRun(const CounterRun&) = delete;
    CounterRun& operator=(const CounterRun&) = delete;

    /// The level's counter record; one pooled copy of each of its projectiles and sparks is readied.
    void LoadCounter(BaseCharacter& fighter);
    /// Arms the parry and starts the lunge with its pose, trail and sound.
    void EnterStance(BaseCharacter& fighter);
    /// A counterable hit was parried (the hit rules already struck back): the counter-attack begins.
    void StrikeBack(BaseCharacter& fighter);
    /// One frame: the counter-attack's due spawns, or else the lunge; then the clock.
    void AdvanceCounter(BaseCharacter& fighter);
    /// Disarms the parry and stops the trail.
    void LeaveStance(BaseCharacter& fighter);

    bool CounterAttackOver() const { return counterActive && _runStateTime > stateData.counterTime; }
    bool StanceOver() const { return !counterActive && _runStateTime > stateData.endTime; }

private:
    /// Spawns, aimed along the attack direction, each entry from `index` on whose time has come;
    /// `launch` starts each as the fighter's skill.
    void SpawnDue(BaseCharacter& fighter, const std::vector<EffectSpawn>& entries, int& index, bool launch);
};

}  // namespace aura
