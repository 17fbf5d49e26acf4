// The start-up chain and the loading panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_scenes.hpp"
#include "core/boot_game_manager.hpp"
#include "core/global_gui.hpp"
#include "core/load_main_menu.hpp"
#include "core/load_main_menu_prefab.hpp"
#include "core/scene_index.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "support/log_capture.hpp"
#include "support/test_engine.hpp"

namespace aura {
namespace {

// Steps that record when they run and hand back their callback, so a test decides when each ends.
struct FakeChain {
    std::vector<std::string> calls;
    // Callbacks stay here after use, in the order of `calls`, so a test can run the same one
    // twice.
    std::vector<Callback> pending;

    BootSteps Steps() {
        auto step = [this](const char* name) {
            return [this, name](Callback done) {
                calls.emplace_back(name);
                pending.push_back(std::move(done));
            };
        };
        return {step("config"), step("data"), step("game")};
    }
    void Finish(size_t i) { pending.at(i)(); }
};

class BootChainTest : public ::testing::Test {
protected:
    // The GUI with its panel must exist before the chain ends, because the end of the chain opens
    // that panel through GlobalGUI; the scene is registered so the panel has something to load.
    void SetUp() override {
        GameObject* gui = engine->CreateGameObject("GlobalGUI");
        gui->AddComponent<GlobalGUI>()->loadMainMenu = CreateLoadMainMenu(*engine, gui);
        engine->CreateGameObject("Boot")->AddComponent<BootGameManager>(chain.Steps());
        engine->Scenes().Register(SceneIndex::MainScene, {"MainScene", [](Engine&) {}});
    }
    // Declared before the engine so that it is destroyed after it: the boot component holds steps
    // that capture a pointer to this object.
    FakeChain chain;
    std::unique_ptr<Engine> engine = testing_support::MakeHeadlessEngine();
};

TEST_F(BootChainTest, EachStepStartsOnlyInTheCallbackOfTheOneBefore) {
    engine->Step();
    EXPECT_EQ(engine->Time().targetFrameRate, 30);
    EXPECT_EQ(chain.calls, (std::vector<std::string>{"config"}));
    engine->Step();
    EXPECT_EQ(chain.calls.size(), 1u) << "no time-out: the chain waits for its callback";
    // The next step starts inside the callback itself, with no frame between.
    chain.Finish(0);
    EXPECT_EQ(chain.calls, (std::vector<std::string>{"config", "data"}));
    chain.Finish(1);
    EXPECT_EQ(chain.calls, (std::vector<std::string>{"config", "data", "game"}));
}

// A repeated callback is ignored at both places tried: the second Finish(0) must not start data
// again, and the second Finish(2) must not queue another InitGame, which would make the routine
// count 2.
TEST_F(BootChainTest, ACallbackCalledTwiceHandsOverOnce) {
    engine->Step();
    chain.Finish(0);
    chain.Finish(0);
    EXPECT_EQ(chain.calls, (std::vector<std::string>{"config", "data"}));
    chain.Finish(1);
    chain.Finish(2);
    chain.Finish(2);
    EXPECT_EQ(engine->Routines().Count(), 1) << "one InitGame waiting";
}

TEST_F(BootChainTest, ThePanelOpensHalfASecondAfterTheLastStep) {
    engine->Step();
    chain.Finish(0);
    chain.Finish(1);
    chain.Finish(2);
    LoadMainMenu* panel = GlobalGUI::I()->loadMainMenu.Get();
    int frames = 0;
    // The cap of 100 ends the loop if the panel never opens; the expected 15 is half a second at
    // 30 frames per second.
    while (!panel->gameObject().activeSelf() && frames < 100) {
        engine->Step();
        ++frames;
    }
    EXPECT_EQ(frames, 15);
}

TEST_F(BootChainTest, AMissingStepEndsTheChainQuietly) {
    auto bare = testing_support::MakeHeadlessEngine();
    testing_support::LogCapture log;
    // Only the first step is set, so the chain meets an empty function right after it. The 30
    // frames below are a full second, longer than the half-second wait, so a late error would
    // still be caught.
    BootSteps steps;
    steps.initConfig = [](Callback done) { done(); };
    bare->CreateGameObject("Boot")->AddComponent<BootGameManager>(std::move(steps));
    for (int i = 0; i < 30; ++i) bare->Step();
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
    EXPECT_EQ(bare->Routines().Count(), 0);
}

// The panel drives a real asynchronous load of a registered scene.
class LoadMainMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine->Scenes().Register(SceneIndex::MainScene, {"MainScene", [](Engine&) {}, 0.5});
        GameObject* keeper = engine->CreateGameObject("GlobalGUI");
        // The panel hangs under this object and is read after the scene change, so the object must
        // survive the load.
        engine->DontDestroyOnLoad(keeper);
        panel = CreateLoadMainMenu(*engine, keeper);
    }
    std::unique_ptr<Engine> engine = testing_support::MakeHeadlessEngine();
    LoadMainMenu* panel = nullptr;
};

TEST_F(LoadMainMenuTest, ReadOutEndsAtOneHundredAndTheRoutineEndsTheFrameAfter) {
    panel->ShowBackground(SceneIndex::MainScene);
    EXPECT_TRUE(panel->gameObject().activeSelf());
    std::vector<std::string> shown;
    int firstHundred = -1;
    int frame = 0;
    // Runs until 100 has been shown and no routine is left, with a cap of 120 frames. The loop
    // leaves `frame` one past the last step: if 100 first shows at 40 and the routine ends at 41,
    // `frame` is 42, and 42 - 1 = 40 + 1.
    for (; frame < 120 && (firstHundred < 0 || engine->Routines().Count() > 0); ++frame) {
        engine->Step();
        shown.push_back(panel->progressTx->text);
        if (firstHundred < 0 && panel->Percentage() >= 100) firstHundred = frame;
    }
    ASSERT_GE(firstHundred, 0);
    EXPECT_EQ(shown.back(), "100%");
    EXPECT_FLOAT_EQ(panel->LoadingImage->fillAmount, 1.0f);
    EXPECT_EQ(frame - 1, firstHundred + 1) << "the routine ends on the frame after it first shows 100";
    EXPECT_FLOAT_EQ(panel->canv->alpha, 1.0f);
    // Percentages only ever go up, and the fade (9 frames) comes before the load starts counting.
    for (size_t i = 1; i < shown.size(); ++i) {
        // stoi stops at the percent sign, so "7%" reads as 7; a text without leading digits would
        // throw.
        EXPECT_LE(std::stoi(shown[i - 1]), std::stoi(shown[i])) << i;
    }
    EXPECT_EQ(engine->Scenes().ActiveSceneIndex(), SceneIndex::MainScene);
}

TEST_F(LoadMainMenuTest, HideFadesOutAndDeactivates) {
    panel->gameObject().SetActive(true);
    panel->canv->alpha = 1.0f;
    panel->HideBackground();
    // The fade takes nine frames: after eight the panel is still visible and active, and the ninth
    // brings alpha to 0 and switches it off together.
    for (int i = 0; i < 8; ++i) engine->Step();
    EXPECT_TRUE(panel->gameObject().activeSelf());
    EXPECT_GT(panel->canv->alpha, 0.0f);
    engine->Step();
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(panel->canv->alpha, 0.0f);
}

// The real boot: five scenes, the stand-in loaders, the panel, and the hand-over to the main scene.
TEST(BootSceneTest, TheGameBootsIntoTheMainSceneAndHidesThePanel) {
    auto engine = testing_support::MakeHeadlessEngine();
    RegisterGameScenes(*engine);
    EXPECT_EQ(engine->Scenes().SceneCount(), 5);
    engine->Scenes().LoadFirstScene(SceneIndex::BootScene);
    int frames = 0;
    while (engine->Scenes().ActiveSceneIndex() != SceneIndex::MainScene && frames < 300) {
        engine->Step();
        ++frames;
    }
    ASSERT_EQ(engine->Scenes().ActiveSceneIndex(), SceneIndex::MainScene);
    LoadMainMenu* panel = GlobalGUI::I()->loadMainMenu.Get();
    ASSERT_NE(panel, nullptr) << "the panel persists across the load";
    // Twelve frames cover the nine of the fade-out with three to spare.
    for (int i = 0; i < 12; ++i) engine->Step();
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_EQ(panel->progressTx->text, "100%");
}

}  // namespace
}  // namespace aura
