#pragma once
// What both fighters are: vital values (HP, KI, power level), links to their parts and opponent, the
// virtual operations through which the fight controller and the other fighter drive them, and the
// geometry both share (facing, directions, spawn positions).
#include <string_view>
#include <vector>

#include "core/engine_names.hpp"
#include "data/character_info.hpp"
#include "data/hit_data.hpp"
#include "data/sound_index.hpp"
#include "fighter/basic_state.hpp"
#include "fighter/hub.hpp"
#include "platform/physics/physics_types.hpp"

namespace aura {

class AudioHandle;
class FighterEffectSpam;
class FighterMoveController2D;
class GhostEffect;
class RigAnimator;

/// A component on the fighter's root. The concrete fighter finds its parts in MakeFighter; every link
/// below is a checked reference to an object of the same fighter (or the HUD), so a missing part is
/// skipped rather than dereferenced. The states are owned by the concrete fighter and live as long as it;
/// `currentState` points at one of them (null only before the fighter is set up).
class BaseCharacter : public Component {
public:
    // --- virtual operations, in this order
    /// HP back to half of maxHP; the fighter may fight again.
    virtual void Reborn();
    /// Takes the fighter's combat data, lowest level first. The base does nothing.
    virtual void InitFighter(std::vector<CharacterInfo> _lvPowerInfo);
    virtual void StartFight() {}
    virtual void PlayAnimation(std::string_view animName);
    /// Through the fighter's sound handle; silent without one.
    virtual void PlaySound(SoundIndex sound);
    /// Takes a hit at `position`; the fighters override it with the hit rules.
    virtual void OnGetHit(const HitData& hit, Vec3 position) { (void)hit, (void)position; }
    /// Deals the current melee hit at `position`, called by the attack collider on contact.
    virtual void hitOpponent(Vec3 position) { (void)position; }
    /// Marks the fighter dead and empties its HP bar. Overrides call this last.
    virtual void OnDead();
    virtual void OnWin() {}
    virtual void OnPause() {}
    virtual void OnResume() {}
    /// Hears of the opponent's state changes; the computer fighter reacts to them.
    virtual void AlertAI(StateID stateID) { (void)stateID; }
    /// Hears that the opponent charges its beam.
    virtual void AlertUltimateMove() {}

    // --- vital values
    int HP() const { return _hp; }
    /// Stores `value`; at 0 or less runs OnDead (which empties the bar), else updates the HUD.
    void SetHP(int value);
    float KI() const { return _ki; }
    /// Stores `value` unclamped and updates the HUD.
    void SetKI(float value);
    void RecoveryKI() { SetKI(KI() + 5.0f); }

    const CharacterInfo& currentPowerData() const { return levelPowerInfo.at(static_cast<std::size_t>(currentPowerLevel)); }
    const CharacterInfo& previousPowerData() const { return levelPowerInfo.at(static_cast<std::size_t>(currentPowerLevel - 1)); }
    bool isMaxPowerLevel() const { return static_cast<int>(levelPowerInfo.size()) == currentPowerLevel + 1; }
    bool showPowerAura() const { return currentPowerLevel > 0; }
    bool isDead() const { return _isDead; }
    bool isTraining() const { return trainingMode; }
    StateID stateID() const { return currentState ? currentState->ID() : StateID::NullStateID; }

    void SetHitDataIndex(HitDataIndexName index) { currentHitDataIndex = index; }
    /// The current level's hit of that index, or null; the pointer lives as long as the level data.
    const HitData* GetHitData(HitDataIndexName index) const;

    // --- geometry shared by both fighters
    /// Faces the opponent (mirroring the body) and, in the air, turns the body along the line to it.
    void UpdateFacingEnemy();
    /// The same turn, grounded or not, leaving `isFacingRight` as it was.
    void ForceFacingEnemy();
    void StopFacingEnemy();
    /// World position of an offset in body space, so its x mirrors with the facing.
    Vec3 CalculatorSpawnPosition(Vec3 offset);
    /// Grounded: horizontally toward the facing side; in the air: straight at the opponent.
    Vec3 GetAtkDirection() const;
    /// Unit vector to the opponent; zero when the two stand on the same spot.
    Vec3 GetOpDirection() const;

    /// Refused while dead; otherwise exits the current state and enters `nextState`. Returns whether
    /// the change was made.
    bool ChangeState(BasicState* nextState);

    // --- links and flags
    Ref<BaseCharacter> _oppenent;
    platform::LayerMask opMask = 0;
    Ref<RigAnimator> animator;
    Ref<FighterEffectSpam> effectSpam;
    Ref<GhostEffect> ghostEffect;
    Ref<AudioHandle> audioHandle;
    Ref<FighterMoveController2D> moveHandler;
    std::vector<CharacterInfo> levelPowerInfo;
    int currentPowerLevel = 0;
    /// The child "BODY"; `tmpTrans` is an empty child of it; `_trans` the root. Set by MakeFighter.
    Transform* bodyTrans = nullptr;
    Transform* tmpTrans = nullptr;
    Transform* _trans = nullptr;
    bool isFacingRight = false;
    bool canBeDashAtk = false;
    bool canCounterAtk = false;
    BasicState* currentState = nullptr;
    bool trainingMode = false;
    Ref<Hub> hub;
    int maxHP = 0;
    float maxKI = 0.0f;
    int def = 0;
    HitDataIndexName currentHitDataIndex = HitDataIndexName::NONE;

protected:
    bool _isDead = false;

private:
    void TurnBodyAlongOpponent(bool facingRight);
    bool Grounded() const;

    int _hp = 0;
    float _ki = 0.0f;
};

}  // namespace aura
