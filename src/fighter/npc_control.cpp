/*
 * Builds the computer's fighter, runs its states and turns hits and death into match events.
 * InitFighter stores the levels and finds the AIControl, then MakeFighter assembles the parts and
 * MakeFSM creates the states and loads the current level into them. StartFight leaves the null
 * state for idle, after which Update steps whichever state is current. Damage goes through the
 * free OnGetDame, and a drop to zero HP comes back as OnDead, which either asks for the next
 * survival enemy or ends the battle.
 */
#include "fighter/npc_control.hpp"

#include "fighter/ai_control.hpp"
#include "fighter/fighter_effect_spam.hpp"
#include "fighter/fighter_hit_rules.hpp"
#include "fighter/fighter_parts.hpp"
#include "fighter/in_game_gui.hpp"
#include "fighter/in_game_manager.hpp"
#include "fighter/npc_atk_combo_state.hpp"
#include "fighter/npc_block_state.hpp"
#include "fighter/npc_charge_energy_state.hpp"
#include "fighter/npc_counter_state.hpp"
#include "fighter/npc_damage.hpp"
#include "fighter/npc_dash_state.hpp"
#include "fighter/npc_dead_state.hpp"
#include "fighter/npc_hit_hard_state.hpp"
#include "fighter/npc_hit_normal_state.hpp"
#include "fighter/npc_idle_state.hpp"
#include "fighter/npc_move_state.hpp"
#include "fighter/npc_normal_move_state.hpp"
#include "fighter/npc_super_move_state.hpp"
#include "fighter/npc_ultimate_move_state.hpp"
#include "fighter/npc_win_state.hpp"
#include "fighter/null_state.hpp"
#include "fighter/rig_animator.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/system/log.hpp"

namespace aura {

// Constructor and destructor are defined here because the header only forward-declares the state
// classes, and destroying their unique_ptr members needs the complete types.
NpcControl::NpcControl() = default;
NpcControl::~NpcControl() = default;

void NpcControl::InitFighter(std::vector<CharacterInfo> _lvPowerInfo) {
    if (_lvPowerInfo.empty()) {
        platform::Log::Error("Computer fighter '" + gameObject().name() + "' was given no power levels");
        return;
    }
    // Only the first fighter registers itself. Later ones leave the reference alone while it still
    // resolves, and OnDead flags that registered fighter, which need not be the one that died.
    if (!npcControl->Get()) npcControl = Ref<NpcControl>(this);
    temp = true;
    levelPowerInfo = std::move(_lvPowerInfo);
    trainingMode = fightEntry.gameMode == GameMode::TRANING;
    if (const InGameGUI* gui = InGameGUI::instance->Get()) hub = gui->p2Hub;
    aiControl = GetComponent<AIControl>();
    if (AIControl* ai = aiControl.Get()) {
        ai->InitData();
    } else {
        platform::Log::Error("Computer fighter '" + gameObject().name() + "' has no AIControl; it will not act");
    }
    MakeFighter();
    MakeFSM();
}

void NpcControl::MakeFighter() {
    gameObject().SetName("NPC_" + currentPowerData().fighterName);
    FighterParts::Assemble(*this);
}

void NpcControl::MakeFSM() {
    idleState = std::make_unique<NPCIdleState>(*this);
    moveState = std::make_unique<NPCMoveState>(*this);
    // Fills slots 0 to 3 of the six-slot array. Slots 4 and 5 stay null, so loops over the combo
    // must stop at kComboSteps, not at the array's size.
    for (int i = 0; i < kComboSteps; ++i) {
        atkComboState[static_cast<std::size_t>(i)] = std::make_unique<NPCAtkComboState>(*this, i);
    }
    dashState = std::make_unique<NPCDashState>(*this);
    blockState = std::make_unique<NPCBlockState>(*this);
    counterState = std::make_unique<NPCCounterState>(*this);
    chargeEnergyState = std::make_unique<NPCChargeEnergyState>(*this);
    normalMoveState = std::make_unique<NPCNormalMoveState>(*this);
    ultimateMoveState = std::make_unique<NPCUltimateMoveState>(*this);
    superMoveState = std::make_unique<NPCSuperMoveState>(*this);
    hitNormalState = std::make_unique<NPCHitNormalState>(*this);
    hitHardState = std::make_unique<NPCHitHardState>(*this);
    deadState = std::make_unique<NPCDeadState>(*this);
    winState = std::make_unique<NPCWinState>(*this);
    // Must follow the creation of the states, because LoadStateData dereferences them without a
    // null check.
    LoadLevelPower();
    nullState_ = std::make_unique<NullState>();
    currentState = nullState_.get();
}

void NpcControl::LoadLevelPower() {
    const CharacterInfo& level = currentPowerData();
    if (RigAnimator* rig = animator.Get()) rig->ChangeSkin(level.animatorController);
    maxKI = level.maxKI;
    // Half of the new maximum: a maxKI of 200 starts the fighter at 100.
    SetKI(maxKI * 0.5f);
    maxHP = level.maxHP;
    SetHP(maxHP);
    def = level.def;
    LoadStateData();
}

// Shared by the first load and by PowerUpLevel, so it must be repeatable on states that already
// hold data. States absent from this list receive no level data here.
void NpcControl::LoadStateData() {
    moveState->LoadData();
    for (int i = 0; i < kComboSteps; ++i) atkComboState[static_cast<std::size_t>(i)]->LoadData();
    dashState->LoadData();
    superMoveState->LoadData();
    counterState->LoadData();
    normalMoveState->LoadData();
    ultimateMoveState->LoadData();
    FighterParts::RegisterHitEffects(*this);
}

void NpcControl::PowerUpLevel() {
    // When no level was gained, nothing is reloaded and HP and KI stay as they are. Past this line
    // currentPowerData is the new level and previousPowerData the one just left.
    if (!FighterParts::RaiseLevel(*this)) return;
    const CharacterInfo& level = currentPowerData();
    const CharacterInfo& previous = previousPowerData();
    maxKI = level.maxKI;
    // The same KI against the new maximum: the HUD's bar shrinks to match.
    SetKI(KI());
    maxHP = level.maxHP;
    // Adds only the difference between the two maxima. At 60 of 100 HP, a level with 150 gives 60
    // + 150 - 100 = 110, so the 40 points of damage remain.
    SetHP(HP() + level.maxHP - previous.maxHP);
    def = level.def;
    LoadStateData();
    FighterParts::LoadLevelSounds(*this);
}

void NpcControl::StartFight() {
    ChangeState(idleState.get());
    FighterEffectSpam* spawner = effectSpam.Get();
    // The body or its collider may be absent; the spawner is then not given a size.
    const GameObject* body = bodyTrans ? &bodyTrans->gameObject() : nullptr;
    const auto* box = body ? body->GetComponent<platform::BoxCollider2D>() : nullptr;
    if (spawner && box) spawner->SetBodySize(box->size.x, box->size.y, 0.0f);
}

void NpcControl::Update() {
    // The alerts are reset last so that the state's transition check can still react to those
    // raised since the previous reset.
    if (!currentState) return;
    currentState->ExcuseState();
    currentState->CheckNextState();
    if (AIControl* ai = aiControl.Get()) ai->ResetAlertData();
}

void NpcControl::AlertAI(StateID stateID) {
    if (AIControl* ai = aiControl.Get()) ai->Alert(stateID);
}

void NpcControl::AlertUltimateMove() {
    if (AIControl* ai = aiControl.Get()) ai->AlertUltimateMove();
}

void NpcControl::OnGetHit(const HitData& hit, Vec3 position) { FighterHitRules::GetHit(*this, hit, position); }

void NpcControl::hitOpponent(Vec3 position) { FighterHitRules::HitOpponent(*this, position); }

// The aura:: qualifier is required: inside the class the member's name hides the free function of
// the same name.
void NpcControl::OnGetDame(int dame) { aura::OnGetDame(*this, dame); }

bool NpcControl::IsMaxKi() const { return KI() == maxKI; }

Vec3 NpcControl::GetSkillDirection() const { return GetOpDirection(); }

void NpcControl::OnDead() {
    InGameGUI* gui = InGameGUI::instance->Get();
    // An empty survival check answers that the run is over, so a fight without a match flow still ends.
    const bool runGoesOn = fightEntry.gameMode == GameMode::SURVIVAL && fightEntry.CheckEndSurvivalMode &&
                           !fightEntry.CheckEndSurvivalMode();
    if (runGoesOn) {
        if (NpcControl* first = npcControl->Get()) first->temp = true;
        InGameManager::SerNewEnemy = true;
        if (gui) gui->ActShowNewEnemy();
    } else {
        if (BaseCharacter* op = _oppenent.Get()) op->OnWin();
        if (InGameManager* manager = InGameManager::instance->Get()) manager->BattleEnd(true);
        if (gui) gui->ActEndFight(true);
    }
    // Both outcomes end here: even when a new enemy is due, this fighter enters its knock-out
    // state before the base class handles the death.
    ChangeState(deadState.get());
    BaseCharacter::OnDead();
}

void NpcControl::OnWin() {
    InGameGUI::PauseTime = true;
    ChangeState(winState.get());
}

void NpcControl::OnPause() { FighterParts::PauseChargeLoop(*this); }

void NpcControl::OnResume() { FighterParts::ResumeChargeLoop(*this); }

}  // namespace aura
