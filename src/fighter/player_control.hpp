#pragma once
// The player's fighter: a BaseCharacter driven by the virtual controls. It assembles itself from its
// template and combat data, owns its state machine, loads power levels with the stored boosters applied,
// tells the opponent of every state change, drains HP when the fight's time runs out and turns its death
// and victory into the fight's end.
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "fighter/base_character.hpp"
#include "match/fight_entry.hpp"
#include "fighter/fighter_move_controller_2d.hpp"
#include "fighter/input_manager.hpp"
#include "fighter/player_block_state.hpp"
#include "fighter/player_charge_energy_state.hpp"
#include "fighter/player_counter_state.hpp"
#include "fighter/player_dash_state.hpp"
#include "fighter/player_dead_state.hpp"
#include "fighter/player_hit_hard_state.hpp"
#include "fighter/player_hit_normal_state.hpp"
#include "fighter/player_idle_state.hpp"
#include "fighter/player_move_state.hpp"
#include "fighter/player_win_state.hpp"
#include "fighter/rig_animator.hpp"

namespace aura {

/// On the root of the "Characters/PLAYER" template. The fight controller fills `fightEntry`, calls
/// InitFighter with the loaded levels, sets `_oppenent` on both fighters and later StartFight; until then
/// the fighter sits in its null state. Each frame (Update): input, the state's work, its transition, and
/// while the fight's time is over one more instance of the HP drain.
class PlayerControl : public BaseCharacter {
public:
    /// Stored flags of the KI and HP boosters (1 = active), written by the booster screens.
    static constexpr std::string_view kBoostKiKey = "UPKI";
    static constexpr std::string_view kBoostHpKey = "UPHP";
    /// Combo steps the six-slot combo array holds, in slots 0 to 3.
    static constexpr int kComboSteps = 4;

    void InitFighter(std::vector<CharacterInfo> _lvPowerInfo) override;
    void StartFight() override;
    /// The hit rules (PlayerHitRules).
    void OnGetHit(const HitData& hit, Vec3 position) override;
    void hitOpponent(Vec3 position) override;
    void OnDead() override;
    /// Clears the computer fighter's next-enemy flag, stops the fight clock and enters the win state.
    void OnWin() override;
    /// The fight controller pausing and resuming the fight: the looping KI-charge sound holds and goes on.
    void OnPause() override;
    void OnResume() override;

    /// Names the object "Player_" + the first level's fighter name, takes its parts (FighterParts::Assemble:
    /// effect spawner and sound handle started with the level's sounds, trail, animator, mover) and a
    /// fresh input object.
    void MakeFighter();
    void MakeFSM();
    /// Loads the current level: skin, KI (half full), HP (or the survival carry-over), defence, states.
    void LoadLevelPower();
    /// Each state's level data, then the level's impact effects registered with the effect pool.
    void LoadStateData();
    /// One level up (clamped at the top): the fighter keeps its damage and gains the new level's extra HP;
    /// the sound handle takes the new level's sounds.
    void PowerUpLevel();
    /// As BaseCharacter::ChangeState, then the opponent hears of the new state.
    bool ChangeState(BasicState* nextState);
    /// The time-out drain: one HP per frame while HP is above 0.
    Routine TimeDead();

    /// The charge cap: the level's maxKI, 30 % more with the KI booster.
    float KiCap() const;

    FightEntry fightEntry;
    InputManager inputCtr;

    std::unique_ptr<PlayerIdleState> idleState;
    std::unique_ptr<PlayerMoveState> moveState;
    std::array<std::unique_ptr<BasicState>, 6> atkComboState;
    std::unique_ptr<PlayerDashState> dashState;
    std::unique_ptr<PlayerBlockState> blockState;
    std::unique_ptr<PlayerCounterState> counterState;
    std::unique_ptr<PlayerChargeEnergyState> chargeEnergyState;
    std::unique_ptr<BasicState> normalMoveState;
    std::unique_ptr<BasicState> ultimateMoveState;
    std::unique_ptr<BasicState> superMoveState;
    std::unique_ptr<PlayerHitNormalState> hitNormalState;
    std::unique_ptr<PlayerHitHardState> hitHardState;
    std::unique_ptr<PlayerDeadState> deadState;
    std::unique_ptr<PlayerWinState> winState;

protected:
    void Update() override;

private:
    bool BoosterOn(std::string_view key) const;
    float BoostedMaxKI(const CharacterInfo& level) const;
    int BoostedMaxHP(const CharacterInfo& level) const;

    std::unique_ptr<BasicState> nullState_;
};

}  // namespace aura
