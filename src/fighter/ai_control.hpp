#pragma once
// The computer fighter's decision-maker. It has no per-frame work of its own: each computer state asks
// it, from its CheckNextState, what to do next. Its behaviour is one ConfigAIRecord, whose distances and
// percentages drive every choice; it keeps one task at a time, hears the player's state changes as
// one-frame alerts, and can delay a state change so that the computer does not answer instantly.
#include <functional>

#include "core/engine_names.hpp"
#include "data/config_ai.hpp"
#include "fighter/basic_state.hpp"
#include "fighter/task_index.hpp"
#include "platform/routine/routine.hpp"

namespace aura {

class MapInfo;
class NpcControl;

/// On the root of the "Characters/AI" template, beside the NpcControl. Chances draw from the engine's
/// seeded random source, so a fight with the same seed and inputs repeats. Every question runs inside
/// the fighter's frame (from a state's CheckNextState or ReloadState), on the game thread.
class AIControl : public Component {
public:
    /// Chance a KI blast is followed by another (percent).
    static constexpr int kRepeatBlastRate = 60;
    /// Run by NpcControl::InitFighter: finds the fighter and the stage, clears the task and takes the
    /// record of the fighter's AI level (an empty record, logged, when the table has none).
    void InitData();

    // --- task handling
    /// A routine: marks a change pending, waits `delay` seconds of game time, then changes state. The
    /// questions start it on this component and keep its handle in `pendingRoutine`.
    Routine ExecuteState(BasicState* nextState, float delay);
    void ChangeTask(TaskIndex t) { currentTask = t; }
    void CompleteTask() { currentTask = TaskIndex::None; }
    /// Sets the task and goes to Idle, whose question acts on it in the next frame.
    void ForceChangeTask(TaskIndex t);
    /// Clears the task and goes to Idle.
    void EndCurrentTask();
    /// A hit reaction started: clears the task and cancels a pending delayed change.
    void ForceStopTask();
    void ForceExecuteState(BasicState* s);

    // --- alerts of the current frame
    void Alert(StateID stateID);
    void AlertUltimateMove() { alertUltimateMove = true; }
    /// Run at the end of every frame of the fighter: an alert is seen by at most one question.
    void ResetAlertData();

    // --- chances and choices
    /// A chance of `rate` percent: roll = (uniform integer in [0, 9999]) mod 100, success when roll < rate.
    /// Each call draws one roll, so 0 never succeeds and 100 or more always does.
    bool WillActive(int rate);
    /// One roll: combo, strong attack or counter by the record's two rates.
    TaskIndex ChooseMeleeTask();
    /// 3-D distance from this fighter to the opponent's root.
    float GetOpDistance() const;

    // --- the questions the states ask
    void IdleStateThinking();
    void GetNewTask();
    void MoveStateThinking();
    void ChargeEnergyStateThinking(bool isMaxKi);
    void BlockStateThinking();
    void AtkComboThinking(int comboIndex, bool isHitOp, bool isHitGuard);
    void DashAtkThinging();
    void NormalMoveThinging();
    void StrongAtkThinging();
    void CounterThinging();

    NpcControl* _parent = nullptr;
    Transform* _mTrans = nullptr;
    Ref<MapInfo> _currentMap;
    ConfigAIRecord aiParam;
    TaskIndex currentTask = TaskIndex::None;
    bool isChangingState = false;
    RoutineHandle pendingRoutine;
    bool alertNormalMove = false;
    bool alertUltimateMove = false;
    bool alertAtkCombo = false;
    bool alertAtkStrong = false;
    bool alertCounter = false;
    /// Test seam: when set, it replaces every draw of the integer in [0, 9999] behind a roll (the mod
    /// 100 still applies), so a test can script the roll sequence. Empty in the game.
    std::function<int()> rollSource;

private:
    /// The roll behind every chance, in [0, 99].
    int Roll();
    /// `d` is within `range`: strictly closer.
    static bool Within(float d, float range) { return d < range; }
    /// The player's alerts while moving or charging; true when one was answered.
    bool AnswerAlerts();
    /// From Idle: `attack` after the action delay when within `range` of the opponent, else walk there.
    void AttackOrApproach(float d, float range, BasicState* attack);
    /// Extends the block to at least `time` and enters it.
    void BlockFor(float time);
    /// Starts the delayed change to `state` after `delay`, replacing the pending handle.
    void Delay(BasicState* state, float delay);
    bool CanDash() const;
    bool CanUltimate() const;
};

}  // namespace aura
