// Demo fights played in-process on the shipped data: a seed names one lineup and one fight frame by
// frame, the lineup keeps to its tables, the fight ends in a knock-out the result reports truthfully,
// and the time limit brings the game's time-out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/demo_fight.hpp"
#include "app/demo_lineup.hpp"
#include "data/config_data_manager.hpp"
#include "fighter/npc_control.hpp"
#include "fighter/player_control.hpp"
#include "fighter/rig_animator.hpp"
#include "platform/anim/skeleton_animation.hpp"
#include "support/log_capture.hpp"

namespace aura {
namespace {

// Puts what the test compares about a fighter into one text. to_string prints floats with six
// decimals, so a smaller drift in position stays unseen until it grows, and z is left out
// altogether. A fighter without an animator or a skeleton gets an empty animation name instead of
// a null access.
std::string FighterText(const BaseCharacter& fighter) {
    const Vec3 p = fighter.transform().Position();
    const auto* skeleton = fighter.animator.Get() ? fighter.animator.Get()->skeleton.Get() : nullptr;
    return std::to_string(p.x) + ' ' + std::to_string(p.y) + ' ' + std::to_string(fighter.HP()) + ' ' +
           std::to_string(fighter.KI()) + ' ' + std::to_string(static_cast<int>(fighter.stateID())) + ' ' +
           std::string(skeleton ? skeleton->AnimationName() : "");
}

/// One demo fight in its own engine, with every announced line kept. The game's statics belong to the
/// newest engine, so runs are made one after the other, never side by side.
struct DemoRun {
    // The engine is declared before the fight built on it, so the fight is destroyed first.
    std::unique_ptr<Engine> engine;
    std::unique_ptr<DemoFight> fight;
    std::vector<std::string> lines;

    // The callback given to Build holds a pointer to this object, so a DemoRun must stay where it
    // was made for as long as its fight lives. The list of lines already exists when the
    // constructor body runs, so Build may announce lines at once.
    explicit DemoRun(std::uint64_t seed, DemoSetup setup = {}) : engine(DemoFight::MakeEngine(seed)) {
        std::string error;
        fight = DemoFight::Build(*engine, setup, [this](const std::string& line) { lines.push_back(line); }, error);
        // A constructor cannot use the fatal ASSERT macros, so a failed build leaves the fight
        // null and each user of a DemoRun checks for that before stepping or playing.
        EXPECT_NE(fight, nullptr) << error;
    }
};

/// What a whole fight showed: per-frame hashes of both fighters (position, HP, KI, state, animation)
/// and the announced lines.
struct Recording {
    std::vector<std::uint64_t> frames;
    std::vector<std::string> lines;
    bool over = false;
};

// Steps the fight itself instead of calling Play(), so that both fighters can be looked at after
// every frame.
Recording Record(std::uint64_t seed) {
    DemoRun run(seed);
    Recording out;
    // The cap of 30000 frames ends a fight that would go on for ever. Such a recording keeps over
    // at false, which the caller reports as a fight that did not end.
    while (run.fight && !run.fight->Over() && out.frames.size() < 30000) {
        run.fight->Step();
        const PlayerControl* player = run.fight->Player();
        const NpcControl* computer = run.fight->Computer();
        if (!player || !computer) break;
        // The hash keeps one number per frame instead of a text. std::hash promises equal results
        // for equal input only within one run of the program, so these numbers may be compared
        // with each other but never written down as expected values.
        out.frames.push_back(std::hash<std::string>{}(FighterText(*player) + '|' + FighterText(*computer)));
    }
    out.over = run.fight && run.fight->Over();
    out.lines = run.lines;
    return out;
}

TEST(DemoFightTest, TheSameSeedPlaysTheSameFightFrameByFrame) {
    testing_support::LogCapture quiet;
    const Recording first = Record(3);
    const Recording second = Record(3);
    ASSERT_TRUE(first.over) << "the fight did not end";
    // Equal lengths are required before the loop, which uses one index for both recordings.
    ASSERT_EQ(first.frames.size(), second.frames.size());
    // The fatal check stops at the first frame that differs, which is where the two fights part;
    // the frames after it would only repeat the news.
    for (std::size_t i = 0; i < first.frames.size(); ++i) ASSERT_EQ(first.frames[i], second.frames[i]) << "frame " << i;
    EXPECT_EQ(first.lines, second.lines);
    EXPECT_NE(Record(4).frames, first.frames) << "another seed plays another fight";
}

TEST(DemoFightTest, TheResultTellsTheKnockOutAsItHappened) {
    testing_support::LogCapture quiet;
    DemoRun run(3);
    ASSERT_TRUE(run.fight);
    const DemoResult result = run.fight->Play();
    ASSERT_TRUE(result.decided);
    EXPECT_FALSE(result.timeCalled);
    const PlayerControl& player = *run.fight->Player();
    const NpcControl& computer = *run.fight->Computer();
    EXPECT_EQ(result.playerWon, computer.isDead());
    // Exactly one fighter is dead, which rules out a double knock-out as well as a fight cut
    // short. With the check above, the result must also name the right one.
    EXPECT_NE(player.isDead(), computer.isDead());
    const DemoScore& winner = result.playerWon ? result.player : result.computer;
    const DemoScore& loser = result.playerWon ? result.computer : result.player;
    EXPECT_GT(winner.hp, 0);
    EXPECT_EQ(loser.hp, 0) << "an overshooting last blow still reads 0";
    EXPECT_EQ(result.player.maxHp, player.maxHP);
    EXPECT_EQ(result.computer.maxHp, computer.maxHP);
    EXPECT_GT(winner.hitsDealt, 0);
    EXPECT_EQ(result.player.name, run.fight->Lineup().playerName);
    EXPECT_GT(result.fightTime, 0.0);
    EXPECT_LT(result.fightTime, 300.0);
    ASSERT_FALSE(run.lines.empty());
    // Looking at the last line also shows that nothing was announced after the knock-out.
    EXPECT_NE(run.lines.back().find("KO: " + loser.name + " is down"), std::string::npos) << run.lines.back();
}

TEST(DemoFightTest, ReachingTheTimeLimitDrainsThePlayerAway) {
    testing_support::LogCapture quiet;
    DemoSetup setup;
    setup.timeLimit = 3.0;  // far too short for a knock-out with both fighters near full HP
    DemoRun run(3, setup);
    ASSERT_TRUE(run.fight);
    const DemoResult result = run.fight->Play();
    // A fight ended by the clock counts as decided too; timeCalled is what tells it from an
    // ordinary knock-out.
    ASSERT_TRUE(result.decided);
    EXPECT_TRUE(result.timeCalled);
    EXPECT_FALSE(result.playerWon);
    // The drain takes 1, 2, 3 ... HP a frame: about 50 frames for a full bar.
    EXPECT_GE(result.fightTime, 3.0);
    // At 30 frames a second, 50 frames of drain last about 1.7 s, so the end is due near 4.7 s and
    // 6.0 leaves some room.
    EXPECT_LT(result.fightTime, 6.0);
    const auto called = std::find_if(run.lines.begin(), run.lines.end(),
                                     [](const std::string& line) { return line.find("time is up") != std::string::npos; });
    EXPECT_NE(called, run.lines.end());
}

/// The shipped tables, as a lineup draw reads them.
struct Tables {
    ConfigFighter fighters;
    ConfigBattleMap stages;
    ConfigAI ai;
};

class DemoLineupTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine = DemoFight::MakeEngine(1);
        std::string error;
        // Building loads the shipped tables into their slots.
        ASSERT_NE(DemoFight::Build(*engine, {}, nullptr, error), nullptr) << error;
        // The slots are static, so they are copied out here while this fixture's engine is the
        // newest.
        shipped = {*ConfigDataManager::configFighter, *ConfigDataManager::configBattleMap, *ConfigDataManager::configAI};
    }

    std::unique_ptr<Engine> engine;
    Tables shipped;
};

TEST_F(DemoLineupTest, DrawsTwoFightersAStageAndALevelOfTheDifficulty) {
    Tables t = shipped;
    // Marks one fighter as still to come, so that the draws below have somebody they must leave
    // out.
    t.fighters.records[0].price_type = CurrencyType::COMMING_SOON;
    for (const GameDifficult difficulty :
         {GameDifficult::EASY, GameDifficult::MEDIUM, GameDifficult::HARD, GameDifficult::HELL}) {
        // A fixed seed for each difficulty makes the 50 draws the same on every run, so a failure
        // can be repeated.
        platform::RandomSource random(7);
        for (int i = 0; i < 50; ++i) {
            std::string error;
            const auto lineup = DemoLineup::Draw(random, t.fighters, t.stages, t.ai, difficulty, error);
            ASSERT_TRUE(lineup.has_value()) << error;
            EXPECT_NE(lineup->player, lineup->npc);
            EXPECT_NE(lineup->player, 0) << "a fighter still to come never fights";
            EXPECT_NE(lineup->npc, 0);
            ASSERT_LT(lineup->stage, static_cast<int>(t.stages.records.size()));
            // The lineup carries both the stage's index and its asset, and the two must come from
            // the same record.
            EXPECT_EQ(lineup->stageAsset, t.stages.records[static_cast<std::size_t>(lineup->stage)].stage_asset);
            // The level is looked up again in the table, because what matters is that its record
            // belongs to the difficulty asked for; the column holds the enum's number.
            const ConfigAIRecord* record = t.ai.GetRecord(lineup->aiLevel);
            ASSERT_NE(record, nullptr);
            EXPECT_EQ(record->diffcult, static_cast<int>(difficulty));
            EXPECT_EQ(lineup->npcName, t.fighters.records[static_cast<std::size_t>(lineup->npc)].name);
        }
    }
}

TEST_F(DemoLineupTest, TablesWithTooLittleToDrawFromAreNamed) {
    struct Case {
        const char* what;
        std::function<void(Tables&)> spoil;
        const char* mentions;
    };
    // Two different fighters are needed, so a table of one is already too small, and a full table
    // is no better when everyone in it is still to come. The last case removes the records whose
    // difficulty number is 3, the one HELL has.
    const std::vector<Case> cases = {
        {"one fighter", [](Tables& t) { t.fighters.records.resize(1); }, "fighter table"},
        {"all to come",
         [](Tables& t) {
             for (ConfigFighterRecord& r : t.fighters.records) r.price_type = CurrencyType::COMMING_SOON;
         },
         "fighter table"},
        {"no stage", [](Tables& t) { t.stages.records.clear(); }, "stage table"},
        {"no HELL level",
         [](Tables& t) { std::erase_if(t.ai.records, [](const ConfigAIRecord& r) { return r.diffcult == 3; }); },
         "AI table"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from an untouched copy; otherwise the emptied stage table of one case
        // would also fail the next.
        Tables t = shipped;
        c.spoil(t);
        platform::RandomSource random(1);
        std::string error;
        // HELL is asked for in every case because the last one takes away that difficulty only,
        // and a draw for another level could still succeed.
        EXPECT_FALSE(DemoLineup::Draw(random, t.fighters, t.stages, t.ai, GameDifficult::HELL, error).has_value());
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace aura
