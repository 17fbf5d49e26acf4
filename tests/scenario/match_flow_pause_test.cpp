// The pause button of a running fight in the whole game: the pause screen stops everything the game
// times (the fighters, the story clock, game time itself) until resume lets it all run on from where
// it stood; quitting leaves the fight for the menus of its mode.
#include <string>

#include "match_flow_fixture.hpp"
#include "platform/scene/scene_manager.hpp"

namespace match_flow_testing {
namespace {

class MatchFlowPause : public MatchFlowFixture {
protected:
    /// Knocks the opponent back across the stage, so something is moving when the game pauses.
    static void PushBack(aura::NpcControl& npc) {
        aura::HitData hit = Blow(1);
        hit.pushForce = 600.0f;
        hit.stunTime = 1.0f;
        hit.moveTime = 0.6f;
        npc.OnGetHit(hit, npc.transform().Position());
    }
    void PauseByTheButton() {
        TapOn(*Hud()->menuBtn);
        ASSERT_TRUE(StepUntil([] { return Shown() == ViewIndex::PauseView; }, kViewCap));
    }
};

TEST_F(MatchFlowPause, TheFightAndTheStoryClockStandStillUntilResumeLetsThemRunOn) {
    MakeAiPassive();
    Choose(GameMode::ARCADE, GameDifficult::EASY, 0, 2, 1);
    Storage().SetInt(aura::GameManager::kStoryNowKey, 3);
    PlayIntoFight(kStoryOpening);
    Step(Frames(2.0));
    PushBack(*Npc());
    Step(2);

    PauseByTheButton();
    EXPECT_FLOAT_EQ(engine->Time().timeScale, 0.0f);
    const double gameTime = engine->Time().time;
    const std::string clock = TextOf(Hud()->TimeOut);
    const aura::Vec3 sliding = Npc()->transform().Position();
    const StateID reacting = Npc()->stateID();
    EXPECT_NE(reacting, StateID::IdleStateID) << "the pause caught the opponent mid knock-back";

    Step(Frames(3.0));
    EXPECT_EQ(engine->Time().time, gameTime) << "game time stands still";
    EXPECT_EQ(TextOf(Hud()->TimeOut), clock) << "the clock too";
    EXPECT_EQ(Npc()->transform().Position().x, sliding.x) << "and the fighters";
    EXPECT_EQ(Npc()->stateID(), reacting);
    EXPECT_EQ(Shown(), ViewIndex::PauseView);

    TapView("BTN_RESUME");
    EXPECT_FLOAT_EQ(engine->Time().timeScale, 1.0f);
    ASSERT_TRUE(StepUntil([] { return Shown() == ViewIndex::EmptyView; }, kViewCap));
    EXPECT_NE(Npc()->transform().Position().x, sliding.x) << "the knock-back carries on";
    ASSERT_TRUE(StepUntil([] { return Npc()->stateID() == StateID::IdleStateID; }, Frames(2.0)))
        << "and ends as it would have";
    Step(Frames(2.0));
    EXPECT_NE(TextOf(Hud()->TimeOut), clock) << "the clock runs again";
    EXPECT_EQ(Scene(), SceneIndex::Battle);
}

struct ExitCase {
    const char* name;
    GameMode mode;
    /// The scene the exit lands in, by name, and (in the main scene) the view it opens.
    const char* scene;
    ViewIndex view;
};

class MatchFlowPauseExit : public MatchFlowPause, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(MatchFlowPauseExit, QuittingEndsTheMatchAndReturnsToTheMenusOfTheMode) {
    const ExitCase& c = GetParam();
    Choose(c.mode, GameDifficult::EASY, 0, 2, 1);
    if (c.mode == GameMode::ARCADE) MakeAiPassive();
    const int zeniBefore = data->zeni();
    PlayIntoFight(c.mode == GameMode::ARCADE ? kStoryOpening : kVersusOpening);
    PauseByTheButton();

    TapView("BTN_EXIT");
    EXPECT_FLOAT_EQ(engine->Time().timeScale, 1.0f) << "the game runs again for the way out";
    ASSERT_TRUE(StepUntil([&] { return engine->Scenes().ActiveSceneName() == c.scene; }, kSceneCap));
    EXPECT_EQ(Fight(), nullptr) << "the fight scene is gone";
    if (c.view != ViewIndex::None) {
        EXPECT_TRUE(StepUntil([&] { return Shown() == c.view; }, kViewCap));
    }
    EXPECT_EQ(Storage().GetInt("LEVELSTORY", 0), c.mode == GameMode::ARCADE ? 1 : 0);
    EXPECT_EQ(data->zeni(), zeniBefore) << "a quit fight pays nothing";
    EXPECT_EQ(match->currentHP, 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, MatchFlowPauseExit,
                         ::testing::Values(ExitCase{"Versus", GameMode::VERSUS, "MainScene", ViewIndex::SelectModeView},
                                           ExitCase{"Story", GameMode::ARCADE, "LevelStory", ViewIndex::None}),
                         [](const ::testing::TestParamInfo<ExitCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace match_flow_testing
