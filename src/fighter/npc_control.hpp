#pragma once
// The computer's fighter: a BaseCharacter whose state machine is driven by its decision-maker
// (AIControl) instead of input. It assembles itself from its template and combat data, owns its own
// state objects, loads and raises power levels without any booster, runs its state each frame, hands
// the player's state changes to the decision-maker, and turns its death into the end of the fight or,
// in survival, into the arrival of the next enemy.
#include <array>
#include <memory>
#include <vector>

#include "fighter/base_character.hpp"
#include "match/fight_entry.hpp"
#include "platform/core/engine_statics.hpp"

namespace aura {

class AIControl;
class NPCIdleState;
class NPCMoveState;
class NPCDashState;
class NPCBlockState;
class NPCCounterState;
class NPCChargeEnergyState;
class NPCNormalMoveState;
class NPCUltimateMoveState;
class NPCSuperMoveState;
class NPCHitNormalState;
class NPCHitHardState;
class NPCDeadState;
class NPCWinState;

/// On the root of the "Characters/AI" template, beside its AIControl. The fight controller fills
/// `fightEntry`, calls InitFighter with the loaded levels, sets `_oppenent` on both fighters and later
/// StartFight; until then the fighter sits in its null state. Each frame (Update): the state's work,
/// its transition, then the decision-maker forgets this frame's alerts.
class NpcControl : public BaseCharacter {
public:
    /// Combo steps the six-slot combo array holds, in slots 0 to 3.
    static constexpr int kComboSteps = 4;
    /// The computer fighter the survival chain consults: the first one made while none exists.
    static inline platform::EngineStatic<Ref<NpcControl>> npcControl{Ref<NpcControl>()};

    NpcControl();
    ~NpcControl() override;

    void InitFighter(std::vector<CharacterInfo> _lvPowerInfo) override;
    /// Into Idle, from where the decision-maker takes over.
    void StartFight() override;
    void OnGetHit(const HitData& hit, Vec3 position) override;
    void hitOpponent(Vec3 position) override;
    void OnDead() override;
    void OnWin() override;
    void OnPause() override;
    void OnResume() override;
    void AlertAI(StateID stateID) override;
    void AlertUltimateMove() override;

    void MakeFighter();
    void MakeFSM();
    /// Loads the current level: skin, KI (half full), HP (full), defence, states.
    void LoadLevelPower();
    void LoadStateData();
    /// One level up (clamped at the top): the fighter keeps its damage and gains the new level's extra HP.
    void PowerUpLevel();
    /// The computer fighter's damage rule.
    void OnGetDame(int dame);
    /// KI equals maxKI exactly.
    bool IsMaxKi() const;
    /// Unit vector to the opponent (zero when on the same spot), as GetOpDirection.
    Vec3 GetSkillDirection() const;

    FightEntry fightEntry;
    /// Next enemy due in survival: set by InitFighter and by a death that does not end the run.
    bool temp = false;
    Ref<AIControl> aiControl;

    std::unique_ptr<NPCIdleState> idleState;
    std::unique_ptr<NPCMoveState> moveState;
    std::array<std::unique_ptr<BasicState>, 6> atkComboState;
    std::unique_ptr<NPCDashState> dashState;
    std::unique_ptr<NPCBlockState> blockState;
    std::unique_ptr<NPCCounterState> counterState;
    std::unique_ptr<NPCChargeEnergyState> chargeEnergyState;
    std::unique_ptr<NPCNormalMoveState> normalMoveState;
    std::unique_ptr<NPCUltimateMoveState> ultimateMoveState;
    std::unique_ptr<NPCSuperMoveState> superMoveState;
    std::unique_ptr<NPCHitNormalState> hitNormalState;
    std::unique_ptr<NPCHitHardState> hitHardState;
    std::unique_ptr<NPCDeadState> deadState;
    std::unique_ptr<NPCWinState> winState;

protected:
    void Update() override;

private:
    std::unique_ptr<BasicState> nullState_;
};

}  // namespace aura
