/*
 * Sets up the player's fighter and runs it frame by frame. InitFighter stores the levels, builds
 * the parts and then the states, and leaves the fighter in the null state until StartFight. Each
 * Update reads the input, lets the current state work and then asks it for a transition, which
 * goes through ChangeState and so reaches the opponent. Hits are passed to PlayerHitRules, and the
 * HP and KI limits are computed from the level data and the stored booster flags.
 */
#include "fighter/player_control.hpp"

#include "fighter/fighter_parts.hpp"
#include "fighter/in_game_gui.hpp"
#include "fighter/in_game_manager.hpp"
#include "fighter/npc_control.hpp"
#include "fighter/null_state.hpp"
#include "fighter/player_hit_rules.hpp"
#include "fighter/player_atk_combo_state.hpp"
#include "fighter/player_normal_move_state.hpp"
#include "fighter/player_super_move_state.hpp"
#include "fighter/player_ultimate_move_state.hpp"
#include "platform/storage/key_value_store.hpp"
#include "platform/system/log.hpp"

namespace aura {

namespace {

constexpr float kBoosterBonus = 0.3f;

}  // namespace

void PlayerControl::InitFighter(std::vector<CharacterInfo> _lvPowerInfo) {
    if (_lvPowerInfo.empty()) {
        platform::Log::Error("Player fighter '" + gameObject().name() + "' was given no power levels");
        return;
    }
    // MakeFighter reads the first level's name and MakeFSM loads the current level, so the list
    // must be stored before either runs.
    levelPowerInfo = std::move(_lvPowerInfo);
    trainingMode = fightEntry.gameMode == GameMode::TRANING;
    if (const InGameGUI* gui = InGameGUI::instance->Get()) hub = gui->p1Hub;
    MakeFighter();
    MakeFSM();
}

void PlayerControl::MakeFighter() {
    gameObject().SetName("Player_" + levelPowerInfo.front().fighterName);
    FighterParts::Assemble(*this);
    inputCtr = InputManager();
}

void PlayerControl::MakeFSM() {
    idleState = std::make_unique<PlayerIdleState>(*this);
    moveState = std::make_unique<PlayerMoveState>(*this);
    for (int i = 0; i < kComboSteps; ++i) {
        atkComboState[static_cast<std::size_t>(i)] = std::make_unique<PlayerAtkComboState>(*this, i);
    }
    dashState = std::make_unique<PlayerDashState>(*this);
    blockState = std::make_unique<PlayerBlockState>(*this);
    counterState = std::make_unique<PlayerCounterState>(*this);
    chargeEnergyState = std::make_unique<PlayerChargeEnergyState>(*this);
    normalMoveState = std::make_unique<PlayerNormalMoveState>(*this);
    ultimateMoveState = std::make_unique<PlayerUltimateMoveState>(*this);
    superMoveState = std::make_unique<PlayerSuperMoveState>(*this);
    hitNormalState = std::make_unique<PlayerHitNormalState>(*this);
    hitHardState = std::make_unique<PlayerHitHardState>(*this);
    deadState = std::make_unique<PlayerDeadState>(*this);
    winState = std::make_unique<PlayerWinState>(*this);
    // The level data goes into the states, so they must all exist by now.
    LoadLevelPower();
    nullState_ = std::make_unique<NullState>();
    currentState = nullState_.get();
}

// A flag that was never stored reads as 0, which means off.
bool PlayerControl::BoosterOn(std::string_view key) const { return engine().Storage().GetInt(key, 0) == 1; }

float PlayerControl::BoostedMaxKI(const CharacterInfo& level) const {
    const float base = level.maxKI;
    return BoosterOn(kBoostKiKey) ? base + base * kBoosterBonus : base;
}

int PlayerControl::BoostedMaxHP(const CharacterInfo& level) const {
    const float base = static_cast<float>(level.maxHP);
    // The cast drops the fraction: 1005 HP with the booster is 1306.5 and becomes 1306.
    return static_cast<int>(base + (BoosterOn(kBoostHpKey) ? base * kBoosterBonus : 0.0f));
}

float PlayerControl::KiCap() const {
    // Starts from the level's own maxKI, not the fighter's maxKI field, which already holds the
    // bonus; a level value of 100 gives 130, not 169.
    const float cap = currentPowerData().maxKI;
    return BoosterOn(kBoostKiKey) ? cap + cap / 10.0f * 3.0f : cap;
}

void PlayerControl::LoadLevelPower() {
    const CharacterInfo& level = currentPowerData();
    if (RigAnimator* rig = animator.Get()) rig->ChangeSkin(level.animatorController);
    maxKI = BoostedMaxKI(level);
    SetKI(maxKI * 0.5f);
    maxHP = BoostedMaxHP(level);
    SetHP(maxHP);
    // Runs after the full refill so that it can replace it; a carried value of 0 keeps full HP,
    // and 400 with BoostHp is passed on as 800.
    if (fightEntry.gameMode == GameMode::SURVIVAL && fightEntry.currentHP > 0) {
        SetHP(fightEntry.BoostHp ? fightEntry.currentHP * 2 : fightEntry.currentHP);
    }
    def = level.def;
    LoadStateData();
}

void PlayerControl::LoadStateData() { FighterParts::LoadStateData(*this); }

void PlayerControl::PowerUpLevel() {
    if (!FighterParts::RaiseLevel(*this)) return;
    const CharacterInfo& level = currentPowerData();
    const CharacterInfo& previous = previousPowerData();
    maxKI = BoostedMaxKI(level);
    const int newMax = BoostedMaxHP(level);
    const float oldFactor = BoosterOn(kBoostHpKey) ? 1.0f + kBoosterBonus : 1.0f;
    const int oldMax = static_cast<int>(static_cast<float>(previous.maxHP) * oldFactor);
    maxHP = newMax;
    // Adds only the growth of the maximum, so missing HP stays missing: without the booster, 400
    // of 1000 going to a maximum of 1500 gives 400 + 1500 - 1000 = 900, still 600 short.
    SetHP(HP() + newMax - oldMax);
    def = level.def;
    LoadStateData();
    FighterParts::LoadLevelSounds(*this);
}

void PlayerControl::StartFight() { ChangeState(idleState.get()); }

void PlayerControl::OnGetHit(const HitData& hit, Vec3 position) { PlayerHitRules::GetHit(*this, hit, position); }

void PlayerControl::hitOpponent(Vec3 position) { PlayerHitRules::HitOpponent(*this, position); }

bool PlayerControl::ChangeState(BasicState* nextState) {
    // A refused change is not reported to the opponent.
    if (!BaseCharacter::ChangeState(nextState)) return false;
    if (BaseCharacter* op = _oppenent.Get()) op->AlertAI(nextState->ID());
    return true;
}

void PlayerControl::Update() {
    if (!currentState) return;
    inputCtr.UpdateInput(engine().Input());
    currentState->ExcuseState();
    currentState->CheckNextState();
    // Each frame with the flag set adds another drain, so several run side by side and HP falls
    // faster the longer it lasts.
    if (*InGameGUI::EndTIme) StartCoroutine(TimeDead());
}

Routine PlayerControl::TimeDead() {
    while (HP() > 0) {
        SetHP(HP() - 1);
        co_await NextFrame();
    }
    co_await NextFrame();
}

void PlayerControl::OnDead() {
    if (InGameManager* manager = InGameManager::instance->Get()) manager->BattleEnd(false);
    if (InGameGUI* gui = InGameGUI::instance->Get()) gui->ActEndFight(false);
    if (BaseCharacter* op = _oppenent.Get()) op->OnWin();
    // Enter the dead state before the base OnDead runs, because a fighter marked dead is held in
    // its state.
    ChangeState(deadState.get());
    BaseCharacter::OnDead();
}

void PlayerControl::OnWin() {
    // A beaten computer fighter must not bring on a next enemy.
    if (auto* npc = dynamic_cast<NpcControl*>(_oppenent.Get())) npc->temp = false;
    InGameGUI::PauseTime = true;
    ChangeState(winState.get());
}

void PlayerControl::OnPause() { FighterParts::PauseChargeLoop(*this); }
void PlayerControl::OnResume() { FighterParts::ResumeChargeLoop(*this); }

}  // namespace aura
