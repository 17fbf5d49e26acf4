#pragma once
// The KI blast both fighters throw: pay, turn to the opponent, flash a hand and launch the blast at it,
// the hands alternating from one blast to the next. Each fighter's state adds its own ending.
#include "data/normal_move_data.hpp"
#include "fighter/player_move_fx.hpp"

namespace aura {

class BaseCharacter;

/// A base of both fighters' KI-blast states; the state passes its own fighter to every call.
class NormalMoveRun {
public:
    NormalMoveData stateData;
    float _runStateTime = 0.0f;
    /// The hand of the next blast; the first blast of a fight uses the right one ("Normal_Skill_1").
    bool isLeftHand = false;
    bool isSpawnParticle = false;
    bool isSpawnProjectile = false;
    /// Run on each blast right after it is spawned; see PlayerMoveFx::LaunchHook.
    PlayerMoveFx::LaunchHook startSkill;

protected:
    NormalMoveRun() = default;
    ~NormalMoveRun() = default;
    NormalMoveRun(const NormalMoveRun&) = delete;
    NormalMoveRun& operator=(const NormalMoveRun&) = delete;

    /// Takes the level's blast and registers the blast (5 copies) and the hand flash (3) on the pool.
    void LoadBlast(BaseCharacter& fighter);
    bool CanPayBlast(const BaseCharacter& fighter) const;
    /// Pays `kiCost` and starts a blast in the hand `isLeftHand` names.
    void BeginBlast(BaseCharacter& fighter);
    /// The clock, then the hand flash and the blast once their times have come (each once per blast).
    void AdvanceBlast(BaseCharacter& fighter);
    void SwitchHands() { isLeftHand = !isLeftHand; }
};

}  // namespace aura
