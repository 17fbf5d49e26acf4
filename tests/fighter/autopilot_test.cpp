// The autopilot against a standing opponent whose state the test sets: it reaches the fighter only
// through the virtual controls (a recording of them replays the same fight without it), chains the
// combo in reach, answers a seen attack with a block after its reaction time and only as often as its
// skill says, mashes the screen tap while the clash button shows, and lets go once the fight is decided.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "fight_fixture.hpp"
#include "fighter/autopilot.hpp"
#include "platform/anim/skeleton_animation.hpp"

namespace fighter_testing {
namespace {

using aura::StateID;

/// What a person watching would see of the player's fighter in one frame.
std::uint64_t FrameHash(const aura::PlayerControl& fighter) {
    const Vec3 p = fighter.transform().Position();
    const auto* skeleton = fighter.animator.Get() ? fighter.animator.Get()->skeleton.Get() : nullptr;
    const std::string text = std::to_string(p.x) + ' ' + std::to_string(p.y) + ' ' + std::to_string(fighter.HP()) +
                             ' ' + std::to_string(fighter.KI()) + ' ' + std::to_string(static_cast<int>(fighter.stateID())) +
                             ' ' + std::string(skeleton ? skeleton->AnimationName() : "");
    return std::hash<std::string>{}(text);
}

class AutopilotTest : public FightFixture {
protected:
    /// A fight with the opponent `gap` units to the right of the player, started and settled for a frame.
    void Start(float gap, std::vector<std::string> levels = {"Ardan_1", "Ardan_2", "Ardan_3"}) {
        BuildFight(levels);
        opponent->transform().SetPosition(kPlayerStart + Vec3{gap, 0.0f, 0.0f});
        opponent->currentState = &opponentIdle;
        StartFight();
        Step();
    }
    aura::Autopilot& Drive(const aura::AutopilotSkill& skill) {
        pilot = engine->CreateGameObject("Autopilot")->AddComponent<aura::Autopilot>();
        pilot->Drive(*player, skill);
        return *pilot;
    }
    bool InCombo(int step) const { return player->currentState == player->atkComboState[static_cast<std::size_t>(step)].get(); }
    bool Calm() const {
        return player->stateID() == StateID::IdleStateID || player->stateID() == StateID::MoveStateID;
    }
    /// Steps until the player is in Idle or Move again, at most two seconds.
    void StepUntilCalm() {
        for (int i = 0; i < 60 && !Calm(); ++i) Step();
        ASSERT_TRUE(Calm()) << "state " << static_cast<int>(player->stateID());
    }

    aura::BasicState opponentIdle{StateID::IdleStateID};
    aura::BasicState opponentCombo{StateID::AtkComboStateID};
    aura::BasicState opponentBeam{StateID::UltimateMoveStateID};
    aura::Autopilot* pilot = nullptr;
};

constexpr aura::AutopilotSkill kFlawless{.reactionTime = 0.2f, .mistakeRate = 0, .blockRate = 100, .mashRate = 8.0f};

TEST_F(AutopilotTest, ChainsTheWholeComboOnAnOpponentInReach) {
    Start(40.0f);
    Drive(kFlawless);
    bool reachedLastStep = false;
    for (int i = 0; i < 150 && !reachedLastStep; ++i) {
        Step();
        reachedLastStep = InCombo(3);
    }
    EXPECT_TRUE(reachedLastStep) << "the combo never got past its first steps";
}

TEST_F(AutopilotTest, ClosesInOnAFarOpponentBeforeStriking) {
    // A single top level leaves no transformation to charge for, and half KI pays for no beam.
    Start(300.0f, {"Ardan_3"});
    Drive(kFlawless);
    const float before = (opponent->transform().Position() - player->transform().Position()).Length();
    bool struck = false;
    for (int i = 0; i < 150 && !struck; ++i) {
        Step();
        struck = player->stateID() == StateID::AtkComboStateID;
    }
    ASSERT_TRUE(struck);
    const float after = (opponent->transform().Position() - player->transform().Position()).Length();
    EXPECT_LT(after, before - 150.0f);
}

TEST_F(AutopilotTest, ItsRecordedControlsReplayTheSameFightWithoutIt) {
    platform::ScriptedInput recording;
    std::vector<std::uint64_t> played;
    Start(160.0f);
    Drive({}).RecordInto(&recording);
    for (int i = 0; i < 240; ++i) {
        Step();
        played.push_back(FrameHash(*player));
    }
    pilot->RecordInto(nullptr);
    ASSERT_GT(recording.LastFrame(), 0);

    SetUp();
    Start(160.0f);
    engine->SetScriptedInput(&recording);
    engine->Random().NextUInt64();  // the draw that seeded the autopilot in the first run
    std::vector<std::uint64_t> replayed;
    for (int i = 0; i < 240; ++i) {
        Step();
        replayed.push_back(FrameHash(*player));
    }
    for (std::size_t i = 0; i < played.size(); ++i) ASSERT_EQ(played[i], replayed[i]) << "frame " << i;
    engine->SetScriptedInput(nullptr);
}

/// Attack episodes against a player that fights the standing opponent at close range: the count of
/// episodes in which the player blocked, and the earliest frame (after the attack started) of any block.
struct BlockRecord {
    int blocked = 0;
    int earliestFrame = 1000;
};

class AutopilotBlock : public AutopilotTest {
protected:
    /// Long enough for a combo of the player's own to end first: the answer waits for a calm frame.
    static constexpr int kAttackFrames = 75;

    BlockRecord RunEpisodes(const aura::AutopilotSkill& skill, int episodes) {
        Start(100.0f);
        Drive(skill);
        BlockRecord record;
        for (int e = 0; e < episodes; ++e) {
            // Idle long enough to be seen idle, so the attack is a new move to answer. No KI, so no
            // blast or beam of the player's own gets in the way.
            opponent->currentState = &opponentIdle;
            Step(20);
            player->SetKI(0.0f);
            opponent->currentState = &opponentCombo;
            for (int f = 1; f <= kAttackFrames; ++f) {
                Step();
                if (player->stateID() != StateID::BlockStateID) continue;
                ++record.blocked;
                record.earliestFrame = std::min(record.earliestFrame, f);
                break;
            }
        }
        return record;
    }
};

TEST_F(AutopilotBlock, BlocksAsOftenAsItsSkillSays) {
    struct Case {
        int blockRate;
        int atLeast;
        int atMost;
    };
    constexpr int kEpisodes = 30;
    // The rolls are the autopilot's own, so the half rate is held to a wide band around half.
    for (const Case c : {Case{0, 0, 0}, Case{50, 6, 24}, Case{100, kEpisodes - 2, kEpisodes}}) {
        SCOPED_TRACE(c.blockRate);
        SetUp();
        aura::AutopilotSkill skill = kFlawless;
        skill.blockRate = c.blockRate;
        const BlockRecord record = RunEpisodes(skill, kEpisodes);
        EXPECT_GE(record.blocked, c.atLeast);
        EXPECT_LE(record.blocked, c.atMost);
    }
}

TEST_F(AutopilotBlock, BlocksNoSoonerThanItsReactionTime) {
    aura::AutopilotSkill skill = kFlawless;
    skill.reactionTime = 0.3f;  // nine frames at 30 a second
    const BlockRecord record = RunEpisodes(skill, 10);
    ASSERT_GT(record.blocked, 0);
    // Nine frames to see it, one for the control to reach the fighter.
    EXPECT_GE(record.earliestFrame, 10);
}

class AutopilotClash : public AutopilotTest {
protected:
    /// The player fires its beam (a scripted tap, before the autopilot takes over) with a push button
    /// on the HUD that nobody shows yet.
    void StartBeam() {
        Start(250.0f);
        GameObject* button = engine->CreateGameObject("PushButton");
        button->SetActive(false);
        gui->pushBtn = button;
        player->SetKI(player->maxKI);
        script.TapAt(Frame(), "SURGEBEAM");
        Step();
        ASSERT_EQ(player->stateID(), StateID::UltimateMoveStateID);
    }
    /// Frames in which the fighter read a screen tap, over `frames` frames.
    int TapsSeen(int frames) {
        int taps = 0;
        for (int i = 0; i < frames; ++i) {
            Step();
            taps += player->inputCtr.screenTab ? 1 : 0;
        }
        return taps;
    }
};

TEST_F(AutopilotClash, MashesOnlyWhileTheClashButtonShows) {
    struct Case {
        float mashRate;
        int atLeast;
        int atMost;
    };
    // Thirty frames are one second; a tap needs a frame up before the next, so 15 is the most.
    for (const Case c : {Case{8.0f, 7, 9}, Case{100.0f, 15, 15}}) {
        SCOPED_TRACE(c.mashRate);
        SetUp();
        StartBeam();
        aura::AutopilotSkill skill = kFlawless;
        skill.mashRate = c.mashRate;
        Drive(skill);
        EXPECT_EQ(TapsSeen(6), 0) << "no tapping before the beams meet";
        gui->pushBtn.Get()->SetActive(true);
        Step();
        const int taps = TapsSeen(30);
        EXPECT_GE(taps, c.atLeast);
        EXPECT_LE(taps, c.atMost);
        gui->pushBtn.Get()->SetActive(false);
        Step();
        EXPECT_EQ(TapsSeen(10), 0) << "the clash is over";
    }
}

TEST_F(AutopilotClash, AnswersAChargingBeamWithItsOwnOrATeleport) {
    // Full KI pays for either answer; the charging opponent is open to the teleport.
    Start(250.0f, {"Ardan_3"});
    player->SetKI(player->maxKI);
    opponent->canBeDashAtk = true;
    Drive(kFlawless);
    opponent->currentState = &opponentBeam;
    bool answered = false;
    for (int i = 0; i < 20 && !answered; ++i) {
        Step();
        answered = player->stateID() == StateID::UltimateMoveStateID || player->stateID() == StateID::DashStateID;
    }
    EXPECT_TRUE(answered) << "state " << static_cast<int>(player->stateID());
}

TEST_F(AutopilotTest, LetsGoOfEveryControlOnceTheFightIsDecided) {
    Start(300.0f, {"Ardan_3"});
    Drive(kFlawless);
    Step(10);
    ASSERT_NE(engine->Input().GetAxis("Horizontal"), 0.0f) << "walking toward the opponent";
    opponent->SetHP(0);
    Step(2);
    for (const char* axis : {"Horizontal", "Vertical"}) EXPECT_EQ(engine->Input().GetAxis(axis), 0.0f) << axis;
    for (const char* button : {"BLOCK", "CHARGE", "ATK"}) EXPECT_FALSE(engine->Input().GetButton(button)) << button;
}

}  // namespace
}  // namespace fighter_testing
