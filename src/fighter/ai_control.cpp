/*
 * Turns distance, KI, alerts and percentage rolls into state changes of the computer fighter. Idle
 * first picks a task and acts on it at a later question; moving closes the distance for it, and
 * the questions asked by the attack states choose a follow-up or clear it. A delayed change raises
 * isChangingState, and the questions that check this flag stay silent until it drops. Rolls come
 * from one sequence and are often skipped by short-circuit conditions, so reordering tests changes
 * how a seeded fight plays out.
 */
#include "fighter/ai_control.hpp"

#include <cstddef>
#include <limits>
#include <string>

#include "data/config_data_manager.hpp"
#include "fighter/map_info.hpp"
#include "fighter/npc_block_state.hpp"
#include "fighter/npc_charge_energy_state.hpp"
#include "fighter/npc_control.hpp"
#include "fighter/npc_counter_state.hpp"
#include "fighter/npc_dash_state.hpp"
#include "fighter/npc_idle_state.hpp"
#include "fighter/npc_move_state.hpp"
#include "fighter/npc_normal_move_state.hpp"
#include "fighter/npc_super_move_state.hpp"
#include "fighter/npc_ultimate_move_state.hpp"
#include "fighter/npc_win_state.hpp"
#include "platform/system/log.hpp"
#include "platform/system/random_source.hpp"

namespace aura {

namespace {

/// Absolute KI levels below which a far computer fighter charges always, or sometimes.
constexpr float kMustChargeKi = 30.0f;
constexpr float kMayChargeKi = 100.0f;
/// Seconds the block lasts at least when it answers a KI blast, a beam or a combo step.
constexpr float kBlockBlast = 1.5f;
constexpr float kBlockBeam = 3.5f;
constexpr float kBlockCombo = 1.0f;
/// The block under a combo lasts at least this much longer after each absorbed hit.
constexpr float kBlockUnderCombo = 0.4f;
/// Delays before a follow-up combo step after a blocked and after a missed step, and before the
/// teleport after the last step.
constexpr float kAfterBlockedStep = 0.05f;
constexpr float kAfterMissedStep = 0.1f;
constexpr float kBeforeComboDash = 0.2f;
// A multiple of the modulo, so each remainder comes from exactly 100 draws. A range of 10050 would
// make 0 to 49 slightly likelier than the rest.
constexpr int kRollRange = 10000;
constexpr int kRollModulo = 100;

}  // namespace

void AIControl::InitData() {
    _mTrans = &transform();
    _currentMap = Ref<MapInfo>(MapInfo::Find(engine()));
    _parent = GetComponent<NpcControl>();
    currentTask = TaskIndex::None;
    // Reset before the lookup, so a missing table or level leaves zeros and not the values of an
    // earlier fighter.
    aiParam = ConfigAIRecord{};
    const int level = _parent ? _parent->fightEntry.enemyAILevel : 0;
    const ConfigAI* table = ConfigDataManager::configAI.get();
    const ConfigAIRecord* record = table ? table->GetRecord(level) : nullptr;
    if (record) {
        aiParam = *record;
    } else {
        // Zero ranges and rates: the fighter still charges and transforms, but never attacks.
        platform::Log::Error("AIControl: no AI record for level " + std::to_string(level) + "; using an empty one");
    }
}

Routine AIControl::ExecuteState(BasicState* nextState, float delay) {
    isChangingState = true;
    co_await WaitForSeconds(delay);
    // Lowered before the change, so that a question asked while the new state is being entered is
    // not turned away. The state pointer is held across the wait and must outlive it.
    isChangingState = false;
    if (_parent) _parent->ChangeState(nextState);
}

void AIControl::ForceChangeTask(TaskIndex t) {
    currentTask = t;
    if (_parent) _parent->ChangeState(_parent->idleState.get());
}

void AIControl::EndCurrentTask() {
    currentTask = TaskIndex::None;
    if (_parent) _parent->ChangeState(_parent->idleState.get());
}

void AIControl::ForceStopTask() {
    currentTask = TaskIndex::None;
    if (!isChangingState) return;
    StopCoroutine(pendingRoutine);
    pendingRoutine = RoutineHandle{};
    // The stopped routine no longer reaches the line that lowers the flag. Left up, it would
    // silence Idle and the other questions that check it.
    isChangingState = false;
}

void AIControl::ForceExecuteState(BasicState* s) {
    if (_parent) _parent->ChangeState(s);
}

void AIControl::Alert(StateID stateID) {
    switch (stateID) {
        case StateID::AtkComboStateID: alertAtkCombo = true; break;
        // The super move state is the strong attack: WantToStrongAtk enters superMoveState too.
        // The ultimate has no case here and is reported through AlertUltimateMove.
        case StateID::SuperMoveStateID: alertAtkStrong = true; break;
        case StateID::NormalMoveStateID: alertNormalMove = true; break;
        case StateID::CounterStateID: alertCounter = true; break;
        default: break;
    }
}

void AIControl::ResetAlertData() {
    alertNormalMove = false;
    alertUltimateMove = false;
    alertAtkCombo = false;
    alertAtkStrong = false;
    alertCounter = false;
}

// A scripted rollSource must return zero or more: a negative draw gives a negative remainder,
// which would pass even a rate of 0.
int AIControl::Roll() {
    const int draw = rollSource ? rollSource() : engine().Random().Range(0, kRollRange);
    return draw % kRollModulo;
}

bool AIControl::WillActive(int rate) { return Roll() < rate; }

// With a combo rate of 50 and a strong rate of 30, rolls 0 to 49 give the combo, 50 to 79 the
// strong attack and 80 to 99 the counter. If the two rates reach 100, no counter is chosen.
TaskIndex AIControl::ChooseMeleeTask() {
    const int r = Roll();
    if (r < aiParam.atk_combo_rate) return TaskIndex::WantToAtk;
    if (r < aiParam.atk_combo_rate + aiParam.atk_strong_rate) return TaskIndex::WantToStrongAtk;
    return TaskIndex::WantToCounter;
}

float AIControl::GetOpDistance() const {
    const BaseCharacter* op = _parent ? _parent->_oppenent.Get() : nullptr;
    // Infinity fails every Within test and counts as far, so without an opponent no range-checked
    // attack starts.
    if (!op || !_mTrans) return std::numeric_limits<float>::infinity();
    return (op->transform().Position() - _mTrans->Position()).Length();
}

// There is one handle, so one change may be pending at a time. Both callers, AttackOrApproach and
// AtkComboThinking, are reached only behind an isChangingState check.
void AIControl::Delay(BasicState* state, float delay) { pendingRoutine = StartCoroutine(ExecuteState(state, delay)); }

void AIControl::AttackOrApproach(float d, float range, BasicState* attack) {
    if (Within(d, range)) {
        Delay(attack, aiParam.action_delay);
    } else {
        _parent->ChangeState(_parent->moveState.get());
    }
}

void AIControl::BlockFor(float time) {
    // The time is set first, so the block state already has it when entered.
    _parent->blockState->SetBlockTime(time);
    _parent->ChangeState(_parent->blockState.get());
}

// Like the other private helpers that use _parent directly, this relies on the calling question
// having checked it for null.
bool AIControl::CanDash() const { return _parent->dashState->CanEnterState(); }

bool AIControl::CanUltimate() const { return _parent->ultimateMoveState->CanEnterState(); }

void AIControl::IdleStateThinking() {
    if (!_parent || _parent->isTraining() || isChangingState) return;
    NpcControl& p = *_parent;
    if (const BaseCharacter* op = p._oppenent.Get(); op && op->isDead()) {
        p.ChangeState(p.winState.get());
        return;
    }
    // Choosing and acting take separate questions. When GetNewTask picks nothing, the fighter
    // stays idle and chooses again next time.
    if (currentTask == TaskIndex::None) {
        GetNewTask();
        return;
    }
    const float d = GetOpDistance();
    switch (currentTask) {
        case TaskIndex::WantToAtk:
            AttackOrApproach(d, aiParam.melee_range, p.atkComboState[0].get());
            break;
        case TaskIndex::WantToStrongAtk:
            AttackOrApproach(d, aiParam.strong_atk_range, p.superMoveState.get());
            break;
        case TaskIndex::WantToCounter:
            AttackOrApproach(d, aiParam.melee_range, p.counterState.get());
            break;
        case TaskIndex::WantToUltimateMove:
            // If the ultimate cannot be entered, the fighter charges with the task still set;
            // ChargeEnergyStateThinking clears it once KI is full.
            p.ChangeState(CanUltimate() ? static_cast<BasicState*>(p.ultimateMoveState.get())
                                        : p.chargeEnergyState.get());
            break;
        case TaskIndex::WantToTransform:
        case TaskIndex::WantToChargeEnergy:
            p.ChangeState(p.chargeEnergyState.get());
            break;
        case TaskIndex::WantToNormalMove:
            p.ChangeState(p.normalMoveState->CanEnterState() ? static_cast<BasicState*>(p.normalMoveState.get())
                                                             : p.chargeEnergyState.get());
            break;
        case TaskIndex::None:
            break;
    }
}

// Tries options in order of priority and stops at the first success: transforming at full KI, then
// charging or transforming from afar, then melee, then the ranged skills. It can end without a
// task.
void AIControl::GetNewTask() {
    if (!_parent) return;
    const NpcControl& p = *_parent;
    const BaseCharacter* op = p._oppenent.Get();
    if (p.IsMaxKi() && !p.isMaxPowerLevel()) {
        // The roll comes first and is drawn even when the opponent's full power level would decide
        // the matter alone.
        if (WillActive(aiParam.transorm_rate) || (op && op->isMaxPowerLevel())) {
            currentTask = TaskIndex::WantToTransform;
            return;
        }
    }
    // At exactly melee_range this is false, and so is Within: charging and ranged skills are
    // skipped, while a melee task still walks closer before striking.
    const bool far = GetOpDistance() > aiParam.melee_range;
    if (far) {
        if (p.KI() < kMustChargeKi) {
            currentTask = TaskIndex::WantToChargeEnergy;
            return;
        }
        // From afar, KI 29 charges without a roll, KI 60 charges at charge_rate, and KI 100 goes
        // on to the next choice.
        if (p.KI() < kMayChargeKi && WillActive(aiParam.charge_rate)) {
            currentTask = TaskIndex::WantToChargeEnergy;
            return;
        }
        if (!p.isMaxPowerLevel() && WillActive(aiParam.transorm_rate)) {
            currentTask = TaskIndex::WantToTransform;
            return;
        }
    }
    if (WillActive(aiParam.melee_rate)) {
        currentTask = ChooseMeleeTask();
        return;
    }
    if (!far) return;
    // The second roll happens only after the first fails. With rates of 40 and 50, the ultimate is
    // picked in 60 percent of 50, that is 30 percent of the cases that get here.
    if (WillActive(aiParam.normal_skill_rate)) {
        currentTask = TaskIndex::WantToNormalMove;
    } else if (WillActive(aiParam.super_skill_rate)) {
        currentTask = TaskIndex::WantToUltimateMove;
    }
}

// Alerts are tried in a fixed order, and one whose rolls fail falls through to the next. Blast and
// beam are answered at any distance; the three melee alerts need the opponent within
// defend_move_range.
bool AIControl::AnswerAlerts() {
    if (alertNormalMove && WillActive(aiParam.defend_rate)) {
        BlockFor(kBlockBlast);
        return true;
    }
    if (alertUltimateMove) {
        if (CanDash() && WillActive(aiParam.dash_counter_rate)) {
            _parent->ChangeState(_parent->dashState.get());
            return true;
        }
        if (WillActive(aiParam.defend_rate)) {
            BlockFor(kBlockBeam);
            return true;
        }
        if (CanUltimate() && WillActive(aiParam.super_skill_rate)) {
            ForceChangeTask(TaskIndex::WantToUltimateMove);
            return true;
        }
    }
    const bool near = Within(GetOpDistance(), aiParam.defend_move_range);
    if (alertAtkCombo && near && WillActive(aiParam.counter_atk_rate)) {
        BlockFor(kBlockCombo);
        return true;
    }
    if (alertAtkStrong && near && WillActive(aiParam.counter_strong_atk_rate)) {
        // Strong attacks are met with a combo, counters with a strong attack. Both go through
        // Idle, so the answer still waits for action_delay, or walks up first when out of range.
        ForceChangeTask(TaskIndex::WantToAtk);
        return true;
    }
    if (alertCounter && near && WillActive(aiParam.counter_counter_rate)) {
        ForceChangeTask(TaskIndex::WantToStrongAtk);
        return true;
    }
    return false;
}

void AIControl::MoveStateThinking() {
    if (!_parent || isChangingState) return;
    if (AnswerAlerts()) return;
    NpcControl& p = *_parent;
    NPCMoveState& move = *p.moveState;
    const float d = GetOpDistance();
    if (Within(d, aiParam.melee_range)) {
        // Stops the walk before the state is left, so no old direction remains in the move state.
        move.moveDirection = Vec2{};
        if (currentTask == TaskIndex::WantToCounter) {
            p.ChangeState(p.counterState.get());
        } else if (currentTask == TaskIndex::WantToAtk) {
            p.ChangeState(p.atkComboState[0].get());
        } else {
            EndCurrentTask();
        }
        return;
    }
    // Reached only at melee_range or beyond, so it matters when strong_atk_range is the larger
    // one: with ranges 2 and 4, the strong attack starts from a distance of 3.
    if (Within(d, aiParam.strong_atk_range) && currentTask == TaskIndex::WantToStrongAtk) {
        move.moveDirection = Vec2{};
        p.ChangeState(p.superMoveState.get());
        return;
    }
    move.moveDirection = p.GetOpDirection().xy();
}

void AIControl::ChargeEnergyStateThinking(bool isMaxKi) {
    if (!_parent || isChangingState) return;
    // Full KI ends the charge before alerts are looked at, so none is answered in that question.
    if (isMaxKi) {
        EndCurrentTask();
        return;
    }
    if (AnswerAlerts()) return;
    if (Within(GetOpDistance(), aiParam.defend_move_range) && WillActive(aiParam.melee_rate)) {
        ForceChangeTask(ChooseMeleeTask());
    }
}

void AIControl::BlockStateThinking() {
    if (!_parent) return;
    if (alertAtkCombo) _parent->blockState->SetBlockTime(kBlockUnderCombo);
    // Rolled anew at every question, so the chance builds up: at a rate of 10, ten questions in
    // range leave about 35 percent (0.9 to the tenth power) still blocking.
    if (Within(GetOpDistance(), aiParam.melee_range) && WillActive(aiParam.block_counter_rate)) {
        ForceChangeTask(ChooseMeleeTask());
    }
}

void AIControl::AtkComboThinking(int comboIndex, bool isHitOp, bool isHitGuard) {
    if (!_parent || isChangingState) return;
    NpcControl& p = *_parent;
    // comboIndex counts from 0, so this holds while a further step exists. A hit chains at once; a
    // blocked step may switch to the strong attack, and a missed one may end the combo.
    if (comboIndex + 1 < NpcControl::kComboSteps) {
        BasicState* next = p.atkComboState[static_cast<std::size_t>(comboIndex + 1)].get();
        if (isHitOp) {
            p.ChangeState(next);
        } else if (isHitGuard) {
            if (WillActive(aiParam.counter_block_rate)) {
                ForceChangeTask(TaskIndex::WantToStrongAtk);
            } else {
                Delay(next, kAfterBlockedStep);
            }
        } else if (WillActive(aiParam.stop_atk_rate)) {
            EndCurrentTask();
        } else {
            Delay(next, kAfterMissedStep);
        }
        return;
    }
    // After the last step, a dash keeps the task until DashAtkThinging clears it. Otherwise the
    // task is cleared here without a state change.
    if (isHitOp && CanDash() && WillActive(aiParam.dash_atk_combo_rate)) {
        Delay(p.dashState.get(), kBeforeComboDash);
    } else {
        currentTask = TaskIndex::None;
    }
}

void AIControl::DashAtkThinging() {
    if (!_parent || isChangingState) return;
    // Cleared first, so the task is gone even when neither the ultimate nor another dash is
    // possible; ForceChangeTask sets a new one if needed.
    currentTask = TaskIndex::None;
    if (CanUltimate() && WillActive(aiParam.super_skill_rate)) {
        ForceChangeTask(TaskIndex::WantToUltimateMove);
    } else if (CanDash()) {
        _parent->dashState->ResetDash();
    }
}

void AIControl::NormalMoveThinging() {
    if (!_parent) return;
    // At 60 percent, a third blast follows the first in at most 36 percent of cases (0.6 times
    // 0.6), fewer when the move cannot be entered again.
    if (_parent->normalMoveState->CanEnterState() && WillActive(kRepeatBlastRate)) {
        _parent->normalMoveState->ResetMove();
    } else {
        EndCurrentTask();
    }
}

void AIControl::StrongAtkThinging() {
    if (!_parent) return;
    if (CanDash() && WillActive(aiParam.dash_atk_strong_rate)) {
        _parent->ChangeState(_parent->dashState.get());
    } else {
        EndCurrentTask();
    }
}

void AIControl::CounterThinging() {
    if (!_parent) return;
    // In reach, the combo follows without a roll; the dash is considered only when the opponent is
    // farther away.
    if (Within(GetOpDistance(), aiParam.melee_range)) {
        ForceChangeTask(TaskIndex::WantToAtk);
    } else if (CanDash() && WillActive(aiParam.dash_atk_counter_rate)) {
        _parent->ChangeState(_parent->dashState.get());
    } else {
        EndCurrentTask();
    }
}

}  // namespace aura
