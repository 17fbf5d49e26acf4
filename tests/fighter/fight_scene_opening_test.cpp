// The fight scene from its build to the moment both fighters get control: what the controller builds
// from the match flow's choices, and the opening sequence's timing in scaled game time.
#include <ostream>
#include <string>
#include <string_view>

#include "core/game_config.hpp"
#include "fight_scene_fixture.hpp"
#include "fighter/camera_fx_handle.hpp"
#include "fighter/fight_effects.hpp"
#include "fighter/ki_blast.hpp"
#include "fighter/map_info.hpp"
#include "fighter/player_normal_move_state.hpp"
#include "fighter/npc_normal_move_state.hpp"
#include "platform/anim/skeleton_animation.hpp"
#include "platform/pool/pool_manager.hpp"
#include "support/log_capture.hpp"

namespace fighter_testing {
namespace {

using aura::GameMode;
using aura::StateID;
using platform::Ref;

// Searches the fighter's object and its children. A fighter without a skeleton gives an empty
// view, so a comparison with a pose name fails as an ordinary mismatch and no null pointer is
// followed.
std::string_view Animation(const aura::BaseCharacter& fighter) {
    const auto* skeleton = fighter.GetComponentInChildren<platform::SkeletonAnimation>();
    return skeleton ? skeleton->AnimationName() : std::string_view();
}

// Adds nothing to the fixture: a test starts from the choices MakeEngine sets and changes them
// before BuildScene.
class FightSceneBuild : public FightSceneFixture {};

// The four choices all differ from the fixture's defaults (player 0, npc 1, map 1, AI level 0), so
// a scene that ignored one of them would fail here instead of matching by luck.
TEST_F(FightSceneBuild, TheStageAndBothFightersComeFromTheMatchChoices) {
    match->player = 2;  // Grumhal: two levels, the heavy body
    match->npc = 0;     // Ardan: three levels
    match->map = 2;
    match->enemyAILv = 4;
    BuildScene();
    EXPECT_EQ(manager->playerP1.Get(), nullptr) << "nothing is built before the scene's first frame";
    Step();

    const aura::MapInfo* map = manager->currentMap.Get();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->gameObject().name(), "DestroyedCity");
    // Finding the right stage above does not rule out a second one, so the tagged objects are
    // counted too.
    EXPECT_EQ(engine->FindGameObjectsWithTag(aura::MapInfo::kTag).size(), 1u);

    aura::PlayerControl* player = Player();
    aura::NpcControl* npc = Npc();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(npc, nullptr);
    EXPECT_EQ(player->gameObject().name(), "Player_Grumhal");
    EXPECT_EQ(npc->gameObject().name(), "NPC_Ardan");
    EXPECT_EQ(player->levelPowerInfo.size(), 2u);
    EXPECT_EQ(npc->levelPowerInfo.size(), 3u);
    EXPECT_EQ(player->levelPowerInfo.front().body, "brute");
    // The link is checked in both directions, since each fighter holds its own reference to the
    // other.
    EXPECT_EQ(player->_oppenent.Get(), npc);
    EXPECT_EQ(npc->_oppenent.Get(), player);
    EXPECT_EQ(Hud()->p1Hub->NameText(), "Grumhal") << "each panel names its fighter";
    EXPECT_EQ(Hud()->p2Hub->NameText(), "Ardan");
    EXPECT_EQ(player->hub.Get(), Hud()->p1Hub.Get());
    EXPECT_EQ(npc->hub.Get(), Hud()->p2Hub.Get());

    // Each fighter learns the match through the entry the match flow made for it.
    EXPECT_EQ(player->fightEntry.gameMode, GameMode::VERSUS);
    EXPECT_EQ(npc->fightEntry.enemyAILevel, 4);
    ASSERT_NE(npc->aiControl.Get(), nullptr);
    EXPECT_EQ(npc->aiControl->aiParam.id, 4);
    // The entry's callback is called directly, without a fight: the result must come out in the
    // GameManager, which shows that the entry is wired to this match.
    player->fightEntry.setPlayerWin(true);
    EXPECT_TRUE(match->isWin);

    // Only x is compared, to within 0.001; the height at which a fighter stands is not checked
    // here.
    EXPECT_NEAR(player->transform().Position().x, aura::MapInfo::SpawnPosition(map->p1SpawmPoint, {}).x, 1e-3f);
    EXPECT_NEAR(npc->transform().Position().x, aura::MapInfo::SpawnPosition(map->p2SpawmPoint, {}).x, 1e-3f);

    const aura::CameraFxHandle* camera = aura::CameraFxHandle::I();
    EXPECT_EQ(camera->playerP1.Get(), &player->gameObject());
    EXPECT_EQ(camera->npcP2.Get(), &npc->gameObject());
    EXPECT_TRUE(camera->isInitDone);
}

TEST_F(FightSceneBuild, TheEffectPoolHasItsOwnObjectAndTheSkillsAreOnTheirTemplates) {
    BuildScene();
    // Looked up before any Step, so the pool has to come from the build itself and not from the
    // first frame, in which the fighters are made.
    platform::SpawnPool* pool = engine->Pools().Find(aura::GameConfig::EFFECT_POOL_NAME);
    ASSERT_NE(pool, nullptr) << "made when the controller is created";
    EXPECT_EQ(pool->gameObject().name(), "InGameEffectPool");
    EXPECT_EQ(pool->transform().localPosition, aura::Vec3{});
    EXPECT_EQ(pool->transform().localScale, aura::Vec3(1.0f, 1.0f, 1.0f));
    Step();

    GameObject* blast = pool->Spawn(aura::FightEffect::KI_BLAST, {});
    ASSERT_NE(blast, nullptr);
    EXPECT_NE(blast->GetComponent<aura::KiBlast>(), nullptr) << "the skill arrived before the fighters' own templates";
    // The hook is reached through the player's own state class, hence the cast. A state of another
    // class gives null and the assertion ends the test before startSkill is read.
    auto* playerMove = dynamic_cast<aura::PlayerNormalMoveState*>(Player()->normalMoveState.get());
    ASSERT_NE(playerMove, nullptr);
    // Checks only that a hook is set; it is not called.
    EXPECT_TRUE(playerMove->startSkill) << "the player's blast hook";
    ASSERT_NE(Npc()->normalMoveState, nullptr);
    EXPECT_TRUE(Npc()->normalMoveState->startSkill) << "the computer's blast hook";
}

TEST_F(FightSceneBuild, UnusableChoicesAreLoggedAndTheRestIsBuilt) {
    struct Case {
        const char* name;
        int player;
        int npc;
        int map;
        const char* logged;
        bool playerMade;
        bool npcMade;
    };
    // Each row spoils one choice and keeps the other two usable, so the logged message and the
    // missing piece can be put down to that choice. The fighter rows cover both ends, an index
    // past the table (999) and a negative one (-1).
    for (const Case& c : {Case{"no such player", 999, 1, 0, "No fighter record 999", false, true},
                          Case{"no such opponent", 0, -1, 0, "No fighter record -1", true, false},
                          Case{"no such stage", 0, 1, 7, "No stage record 7", true, true}}) {
        SCOPED_TRACE(c.name);
        // A new engine for each row keeps one case's scene out of the next. It also renews `match`
        // and puts back the default choices, so it has to come before the assignments below.
        MakeEngine();
        match->player = c.player;
        match->npc = c.npc;
        match->map = c.map;
        // Lives for one pass of the loop and starts after MakeEngine, so only messages from this
        // case's build and opening are searched.
        testing_support::LogCapture log;
        BuildScene();
        StepThroughOpening();
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, c.logged)) << log.Last();
        ASSERT_NE(manager->currentMap.Get(), nullptr) << "a stage to stand on in every case";
        EXPECT_EQ(Player() != nullptr, c.playerMade);
        EXPECT_EQ(Npc() != nullptr, c.npcMade);
        // Guards the dereference for the row without a player. In the row without an opponent, the
        // player must still get control although there is nobody to fight.
        if (c.playerMade) {
            EXPECT_EQ(Player()->stateID(), StateID::IdleStateID) << "the opening still hands over";
        }
    }
}

TEST_F(FightSceneBuild, WithoutAMatchFlowTheControllerBuildsNothing) {
    // Nothing below may go through `match` any more. The Step that follows lets the destruction
    // run its course before the scene is built.
    engine->Destroy(&match->gameObject());
    Step();
    BuildScene();
    // Runs the whole opening, so something built late would be noticed as well as something built
    // in the first frame.
    StepThroughOpening();
    EXPECT_EQ(engine->FindWithTag(aura::MapInfo::kTag), nullptr);
    EXPECT_EQ(Player(), nullptr);
    EXPECT_FALSE(engine->Storage().HasKey(aura::InGameManager::kNumberAdsKey)) << "no fight start was counted";
    EXPECT_NE(engine->Pools().Find(aura::GameConfig::EFFECT_POOL_NAME), nullptr) << "the fighters' effects still have a pool";
}

// --- the opening sequence

/// What a player sees of the opening, each the first frame (counted from the scene's first, 1) in which
/// it holds; 0 when it never does within the opening.
struct OpeningBeats {
    int panelFading = 0;
    int goalsShown = 0;
    int readyShown = 0;
    int fightShown = 0;
    int pauseShown = 0;
    int playerIdle = 0;
    int npcIdle = 0;
    // Compares all seven beats at once, so a failure shows the whole timeline and not just the
    // first beat that is off.
    bool operator==(const OpeningBeats&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// OpeningBeats. Without it a mismatch would be printed as raw bytes.
void PrintTo(const OpeningBeats& b, std::ostream* os) {
    *os << "{panel " << b.panelFading << ", goals " << b.goalsShown << ", ready " << b.readyShown << ", fight "
        << b.fightShown << ", pause " << b.pauseShown << ", player " << b.playerIdle << ", npc " << b.npcIdle << "}";
}

struct OpeningCase {
    const char* name;
    GameMode mode;
    // Counted after the scene's first frame, as in StepThroughOpening: 105 for versus makes frame
    // 106 the last one watched.
    int frames;
    OpeningBeats beats;
};

// An empty reference counts as not shown. Only the element's own switch is read, so a hidden
// parent makes no difference.
bool Shown(const Ref<platform::GameObject>& element) { return element && element->activeSelf(); }

class FightSceneOpening : public FightSceneFixture, public ::testing::WithParamInterface<OpeningCase> {
protected:
    /// Steps the scene's first frame and `frames` more, noting when each beat first shows.
    OpeningBeats Watch(int frames) {
        OpeningBeats seen;
        // Frames count from 1, which leaves 0 free to mean "not seen yet". Once a beat is noted it
        // keeps its frame, even if the element is hidden again later.
        const auto note = [](int& beat, bool now, int frame) {
            if (beat == 0 && now) beat = frame;
        };
        for (int frame = 1; frame <= frames + 1; ++frame) {
            Step();
            const aura::InGameGUI* hud = Hud();
            const aura::LoadBattle* panel = globalGui->loadBattle.Get();
            // A panel that is switched off counts as well as one that is partly transparent, so a
            // panel that vanished without a fade would be noted too.
            note(seen.panelFading, !panel->gameObject().activeSelf() || panel->canv->alpha < 1.0f, frame);
            note(seen.goalsShown, Shown(hud->StartComlile), frame);
            note(seen.readyShown, Shown(hud->readyImg), frame);
            note(seen.fightShown, Shown(hud->fightImg), frame);
            note(seen.pauseShown, Shown(hud->menuBtn), frame);
            // The fighter is looked up anew each frame and may be missing; a missing one simply
            // does not count as idle.
            note(seen.playerIdle, Player() && Player()->stateID() == StateID::IdleStateID, frame);
            note(seen.npcIdle, Npc() && Npc()->stateID() == StateID::IdleStateID, frame);
            if (frame == 1) {
                // Sampled in frame 1 only, because the pose and the absence of control are what
                // the opening starts from; by the last frame both fighters are idle.
                posedAtFirstFrame = Player() && Npc() && Animation(*Player()) == "Tranform_2_2" &&
                                    Animation(*Npc()) == "Tranform_2_2" &&
                                    Player()->stateID() == StateID::NullStateID;
            }
        }
        return seen;
    }

    bool posedAtFirstFrame = false;
};

// The watch ends on the frame in which control is due (106, or 166 in story), so a hand-over even
// one frame late leaves its beat at 0 and fails the comparison.
TEST_P(FightSceneOpening, EachBeatComesAtItsGameTimeAndControlLast) {
    const OpeningCase& c = GetParam();
    match->gameMode = c.mode;
    BuildScene();
    EXPECT_EQ(Watch(c.frames), c.beats);
    EXPECT_TRUE(posedAtFirstFrame) << "both fighters hold the transformation pose, without control";
}

// Frame 1 starts the opening; the loading panel goes after 0.5 s (frame 16), the story goals 1 s later,
// the ready banner 1 s after the panel (2 s later in story), the fight banner 1.2 s after that and
// control 0.8 s after that.
INSTANTIATE_TEST_SUITE_P(
    Modes, FightSceneOpening,
    ::testing::Values(OpeningCase{"Versus", GameMode::VERSUS, kVersusOpening, {16, 0, 46, 82, 106, 106, 106}},
                      OpeningCase{"Story", GameMode::ARCADE, kStoryOpening, {16, 46, 106, 142, 166, 166, 166}},
                      OpeningCase{"Survival", GameMode::SURVIVAL, kVersusOpening, {16, 0, 46, 82, 106, 106, 106}},
                      OpeningCase{"Training", GameMode::TRANING, kVersusOpening, {16, 0, 46, 82, 106, 106, 106}}),
    [](const ::testing::TestParamInfo<OpeningCase>& info) { return std::string(info.param.name); });

TEST_F(FightSceneBuild, AStoppedClockHoldsTheOpeningWhereItIs) {
    BuildScene();
    // Frame 50 lies between the ready banner (46) and the fight banner (82), so the clock stops in
    // the middle of a wait.
    constexpr int kBeforeStop = 50;  // past the loading panel, in the ready banner
    Step(kBeforeStop);
    engine->SetTimeScale(0.0f);
    Step(10 * kFrameRate);
    EXPECT_EQ(Player()->stateID(), StateID::NullStateID);
    engine->SetTimeScale(1.0f);
    // Control is due in running frame 106. With 50 frames done, 106 - 50 - 1 = 55 more reach frame
    // 105, the last without control, and the single Step after the check must bring it.
    Step(kVersusOpening + 1 - kBeforeStop - 1);
    EXPECT_EQ(Player()->stateID(), StateID::NullStateID);
    Step();
    EXPECT_EQ(Player()->stateID(), StateID::IdleStateID) << "the frozen frames are simply added";
}

TEST_F(FightSceneBuild, TheFirstFightsHelpHoldsTheHandOverUntilItCloses) {
    // MakeEngine stores this key to keep the help away; removing it brings back the state of a
    // first fight.
    engine->Storage().DeleteKey(aura::InGameGUI::kHelpSeenKey);
    BuildScene();
    int helpFrame = 0;
    // Stops at the first frame that leaves the time scale at 0. The limit of 105 frames means that
    // the help has to come up before the hand-over in frame 106.
    for (int frame = 1; frame <= kVersusOpening && helpFrame == 0; ++frame) {
        Step();
        if (engine->Time().timeScale == 0.0f) helpFrame = frame;
    }
    ASSERT_GT(helpFrame, 0) << "the help stops the game during the opening";
    EXPECT_TRUE(engine->Storage().HasKey(aura::InGameGUI::kHelpSeenKey));
    // Ten seconds of frames, well over the whole opening, so a sequence that ignored the stopped
    // clock would have handed over by now.
    Step(10 * kFrameRate);
    EXPECT_EQ(Player()->stateID(), StateID::NullStateID) << "no control while the help is up";

    engine->SetTimeScale(1.0f);  // the help dialog closes
    // The frame that raised the help counts as played. Had it been frame 82, 106 - 82 - 1 = 23
    // steps would reach frame 105, one short of control.
    Step(kVersusOpening + 1 - helpFrame - 1);
    EXPECT_EQ(Player()->stateID(), StateID::NullStateID);
    Step();
    EXPECT_EQ(Player()->stateID(), StateID::IdleStateID) << "the opening goes on where it stood";
}

}  // namespace
}  // namespace fighter_testing
