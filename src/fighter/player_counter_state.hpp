#pragma once
// The counter stance: a short lunge that parries a counterable hit and strikes back, then launches the
// counter's projectiles and sparks.
#include <vector>

#include "core/engine_names.hpp"
#include "data/counter_state_data.hpp"
#include "fighter/player_state.hpp"

namespace aura {

class PlayerCounterState : public PlayerState {
public:
    explicit PlayerCounterState(PlayerControl& parent) : PlayerState(StateID::CounterStateID, parent) {}

    /// Takes the level's counter data and readies one pooled copy of each of its effects.
    void LoadData() override;
    void EnterState() override;
    /// A counterable hit was parried (the hit rules already struck back): the counter-attack begins.
    void ReloadState(const ReloadStateParam* reloadData) override;
    void ExcuseState() override;
    void CheckNextState() override;
    void ExitState() override;

    CounterStateData stateData;
    float _runStateTime = 0.0f;
    float _counterSpeed = 0.0f;
    Vec2 _counterDirection;
    bool counterActive = false;
    int spawnProjectileIndex = 0;
    int spawnFXIndex = 0;

private:
    /// Spawns, aimed along the attack direction, each entry from `index` on whose time has come.
    void SpawnDue(const std::vector<EffectSpawn>& entries, int& index);
};

}  // namespace aura
