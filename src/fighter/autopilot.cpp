#include "fighter/autopilot.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "fighter/base_character.hpp"
#include "fighter/in_game_gui.hpp"
#include "fighter/input_manager.hpp"
#include "fighter/player_control.hpp"
#include "platform/input/input_system.hpp"
#include "platform/input/scripted_input.hpp"

namespace aura {
namespace {

// Distances between the two fighters' roots, in world units. A combo step's lunge covers about 40
// units before it stops at the opponent, the strong dash about three times that.
constexpr float kMeleeReach = 48.0f;
constexpr float kStrongDashReach = 130.0f;
/// An attack seen starting closer than this is coming for the fighter.
constexpr float kThreatRange = 90.0f;
/// Charging leaves the fighter open, so it only starts with the opponent at least this far away.
constexpr float kSafeChargeRange = 120.0f;
/// Below this share of the KI cap, a fighter with room to spare charges.
constexpr float kLowKiShare = 0.35f;

// How the autopilot likes to play, in percent; the skill's rates decide how well.
constexpr int kComboShare = 80;          ///< in reach: the combo, else the strong dash
constexpr int kCounterShare = 50;        ///< in reach of an attacking opponent: the counter stance
constexpr int kLongStrongDashRate = 25;  ///< the strong dash from beyond melee reach
constexpr int kBeamRate = 20;
constexpr int kBlastRate = 25;
constexpr int kBeamAnswerRate = 60;      ///< answers a charging beam with its own (a clash)
constexpr int kTeleportRate = 50;        ///< teleports at an opponent reeling from a hard hit

/// How long an intention waits for the fighter to be able to carry it out.
constexpr float kIntentPatience = 0.6f;
/// A block or a charge is held at least this long once started.
constexpr float kMinimumHold = 0.4f;

constexpr std::string_view kTapControls[] = {
    InputManager::kAtk,   InputManager::kKi,       InputManager::kSurgebeam, InputManager::kDask,
    InputManager::kPunch, InputManager::kTeleport, InputManager::kScreenTab,
};

bool IsAttack(StateID state) {
    return state == StateID::AtkComboStateID || state == StateID::SuperMoveStateID || state == StateID::DashStateID;
}

/// KI blasts and beams fly the whole stage, so their start is a threat at any distance.
bool IsProjectile(StateID state) {
    return state == StateID::NormalMoveStateID || state == StateID::UltimateMoveStateID;
}

}  // namespace

void Autopilot::Drive(PlayerControl& fighter, const AutopilotSkill& skill) {
    fighter_ = &fighter;
    skill_ = skill;
    random_.Seed(engine().Random().NextUInt64());
    sight_.clear();
    answered_ = false;
    lastTap_.fill(std::numeric_limits<std::int64_t>::min() / 2);
    intent_ = Intent::None;
    nextThink_ = holdUntil_ = comboDropAt_ = nextMash_ = 0.0;
    myLastState_ = StateID::NullStateID;
}

void Autopilot::OnDisable() {
    // A disabled autopilot's controls are not part of the fight it recorded.
    recording_ = nullptr;
    LetGo();
}

void Autopilot::LateUpdate() {
    PlayerControl* me = fighter_.Get();
    const BaseCharacter* opponent = me ? me->_oppenent.Get() : nullptr;
    if (!me || !opponent) {
        LetGo();
        return;
    }
    Look(*opponent);
    // Before the fight starts, and once it is decided, there is nothing to play.
    if (me->isDead() || opponent->isDead() || me->stateID() == StateID::NullStateID) {
        LetGo();
        myLastState_ = me->stateID();
        return;
    }
    Play(*me);
    myLastState_ = me->stateID();
}

void Autopilot::Look(const BaseCharacter& opponent) {
    const int lag = std::max(0, static_cast<int>(std::lround(skill_.reactionTime * engine().Time().targetFrameRate)));
    const StateID before = sight_.empty() ? StateID::NullStateID : Seen().state;
    sight_.push_back({.state = opponent.stateID(), .position = opponent.transform().Position(), .open = opponent.canBeDashAtk});
    while (static_cast<int>(sight_.size()) > lag + 1) sight_.pop_front();
    if (Seen().state != before) answered_ = false;
}

bool Autopilot::SeenThreat(float distance) const {
    return IsProjectile(Seen().state) || (IsAttack(Seen().state) && distance < kThreatRange);
}

void Autopilot::Play(PlayerControl& me) {
    const float distance = SeenDistance(me);
    switch (me.stateID()) {
        case StateID::IdleStateID:
        case StateID::MoveStateID: PlayCalm(me, distance); break;
        case StateID::AtkComboStateID: PlayCombo(distance); break;
        case StateID::BlockStateID: PlayBlock(distance); break;
        case StateID::ChargeEnergyStateID: PlayCharge(me, distance); break;
        case StateID::UltimateMoveStateID: PlayBeam(); break;
        default:
            // A move that runs by itself, or a hit being taken: nothing to steer.
            LetGo();
            break;
    }
}

void Autopilot::PlayCalm(PlayerControl& me, float distance) {
    AnswerTheOpponent(me, distance);
    if (intent_ == Intent::None && Now() >= nextThink_) Think(me, distance);
    if (intent_ != Intent::None) {
        if (Now() > intentUntil_ || Carry(me)) intent_ = Intent::None;
        return;
    }
    Hold(distance > kMeleeReach ? StickToward(me) : Vec2{}, false, false);
}

void Autopilot::PlayCombo(float distance) {
    if (myLastState_ != StateID::AtkComboStateID) {
        comboDropAt_ = Blunder() ? Now() + random_.Range(0.15f, 1.0f) : std::numeric_limits<double>::infinity();
    }
    LetGo();
    // Presses before a step's window are lost, so tapping every other frame chains each step as soon
    // as its window opens.
    if (Now() < comboDropAt_ && distance <= kMeleeReach * 1.5f) Press(Tap::Atk);
}

void Autopilot::PlayBlock(float distance) {
    Hold({}, Now() < holdUntil_ || SeenThreat(distance), false);
}

void Autopilot::PlayCharge(PlayerControl& me, float distance) {
    const bool full = me.KI() >= me.KiCap();
    const bool threatened = SeenThreat(distance) || distance < kSafeChargeRange * 0.6f;
    Hold({}, false, Now() < holdUntil_ || (!full && !threatened));
}

void Autopilot::PlayBeam() {
    LetGo();
    if (!ClashShown() || Now() < nextMash_) return;
    if (Blunder() || Press(Tap::ScreenTab)) nextMash_ = Now() + 1.0 / std::max(0.1f, skill_.mashRate);
}

void Autopilot::AnswerTheOpponent(PlayerControl& me, float distance) {
    // Each move of the opponent is answered once, in the first calm frame after it is seen (an attack
    // only once it comes within range).
    if (answered_) return;
    const CharacterInfo& data = me.currentPowerData();
    const StateID seen = Seen().state;
    if ((IsAttack(seen) && distance < kThreatRange) || seen == StateID::NormalMoveStateID) {
        answered_ = true;
        if (Chance(skill_.blockRate) && !Blunder()) Mean(Intent::Block, kIntentPatience);
    } else if (seen == StateID::UltimateMoveStateID) {
        answered_ = true;
        if (Blunder()) return;
        if (me.KI() >= data.ultimateMoveData.kiCost && Chance(kBeamAnswerRate)) {
            Mean(Intent::Beam, kIntentPatience);
        } else if (me.KI() >= data.dashStateData.kiCost) {
            // A charging fighter is open to the teleport attack.
            Mean(Intent::Teleport, kIntentPatience);
        } else if (Chance(skill_.blockRate)) {
            Mean(Intent::Block, kIntentPatience);
        }
    } else if (seen == StateID::HitHardStateID && Seen().open) {
        answered_ = true;
        if (me.KI() >= data.dashStateData.kiCost && Chance(kTeleportRate) && !Blunder()) {
            Mean(Intent::Teleport, kIntentPatience);
        }
    }
}

void Autopilot::Think(PlayerControl& me, float distance) {
    nextThink_ = Now() + skill_.reactionTime * random_.Range(0.6f, 1.4f);
    if (Blunder()) return;  // hesitates and lets this chance pass
    // Striking into a counter stance only sets off its counter.
    if (Seen().state == StateID::CounterStateID && distance < kThreatRange) return;
    const CharacterInfo& data = me.currentPowerData();
    const float ki = me.KI();
    if (distance <= kMeleeReach) {
        if (IsAttack(Seen().state) && Chance(kCounterShare)) {
            Mean(Intent::Counter, kIntentPatience);
        } else {
            Mean(Chance(kComboShare) ? Intent::Combo : Intent::StrongDash, kIntentPatience);
        }
        return;
    }
    const bool roomToCharge = distance > kSafeChargeRange;
    if (roomToCharge && ki >= me.KiCap() && !me.isMaxPowerLevel()) {
        Mean(Intent::Charge, kIntentPatience);  // full KI below the top level: transform
    } else if (distance <= kStrongDashReach && Chance(kLongStrongDashRate)) {
        Mean(Intent::StrongDash, kIntentPatience);
    } else if (roomToCharge && ki < me.KiCap() * kLowKiShare) {
        Mean(Intent::Charge, kIntentPatience);
    } else if (ki >= data.ultimateMoveData.kiCost && Chance(kBeamRate)) {
        Mean(Intent::Beam, kIntentPatience);
    } else if (ki >= data.normalMoveData.kiCost && Chance(kBlastRate)) {
        Mean(Intent::Blast, kIntentPatience);
    }
}

bool Autopilot::Carry(PlayerControl& me) {
    const bool idle = me.stateID() == StateID::IdleStateID;
    // These taps start from Idle only: let go of the stick first.
    const auto fromIdle = [&](Tap tap) {
        LetGo();
        return idle && Press(tap);
    };
    switch (intent_) {
        case Intent::Combo:
            Hold(StickToward(me), false, false);
            return Press(Tap::Atk);
        case Intent::Blast:
            LetGo();
            return Press(Tap::Ki);
        case Intent::Teleport:
            LetGo();
            return Press(Tap::Teleport);
        case Intent::StrongDash: return fromIdle(Tap::Dask);
        case Intent::Counter: return fromIdle(Tap::Punch);
        case Intent::Beam: return fromIdle(Tap::Surgebeam);
        case Intent::Charge:
            Hold({}, false, true);
            holdUntil_ = Now() + kMinimumHold;
            return true;
        case Intent::Block:
            Hold({}, true, false);
            holdUntil_ = Now() + kMinimumHold;
            return true;
        case Intent::None: break;
    }
    return true;
}

void Autopilot::Mean(Intent intent, float forSeconds) {
    intent_ = intent;
    intentUntil_ = Now() + forSeconds;
}

bool Autopilot::Chance(int rate) { return random_.Range(0, 100) < rate; }

double Autopilot::Now() const { return engine().Time().time; }

float Autopilot::SeenDistance(const PlayerControl& me) const {
    return (Seen().position - me.transform().Position()).Length();
}

Vec2 Autopilot::StickToward(const PlayerControl& me) const {
    const Vec3 to = Seen().position - me.transform().Position();
    const Vec2 flat{to.x, to.y};
    return flat.SqrLength() > 1.0f ? flat.Normalized() : Vec2{};
}

bool Autopilot::ClashShown() const {
    const InGameGUI* gui = InGameGUI::instance->Get();
    const GameObject* button = gui ? gui->pushBtn.Get() : nullptr;
    return button && button->activeInHierarchy();
}

std::int64_t Autopilot::NextFrame() const { return engine().Time().frameCount + 1; }

bool Autopilot::Press(Tap tap) {
    // A tap is down for one frame and up the next; tapping again at once would only read as held.
    std::int64_t& last = lastTap_[static_cast<std::size_t>(tap)];
    const std::int64_t frame = NextFrame();
    if (frame - last < 2) return false;
    last = frame;
    const std::string_view control = kTapControls[static_cast<int>(tap)];
    platform::InputSystem& input = engine().Input();
    input.SetVirtualButton(control, true);
    input.SetVirtualButton(control, false);
    if (recording_) {
        recording_->PressAt(frame, control);
        recording_->ReleaseAt(frame, control);
    }
    return true;
}

void Autopilot::Hold(Vec2 stick, bool block, bool charge) {
    platform::InputSystem& input = engine().Input();
    const std::int64_t frame = NextFrame();
    const auto axis = [&](std::string_view control, float value, float& current) {
        if (value == current) return;
        current = value;
        input.SetVirtualAxis(control, value);
        if (recording_) recording_->AxisAt(frame, control, value);
    };
    const auto button = [&](std::string_view control, bool value, bool& current) {
        if (value == current) return;
        current = value;
        input.SetVirtualButton(control, value);
        if (!recording_) return;
        value ? recording_->PressAt(frame, control) : recording_->ReleaseAt(frame, control);
    };
    axis(InputManager::kHorizontal, stick.x, held_.stick.x);
    axis(InputManager::kVertical, stick.y, held_.stick.y);
    button(InputManager::kBlock, block, held_.block);
    button(InputManager::kCharge, charge, held_.charge);
}

}  // namespace aura
