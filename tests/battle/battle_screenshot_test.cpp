// Renders every screen around a fight over a stand-in stage at the reference 16:9 canvas and at a
// 19.5:9 phone's, so their look can be checked by eye. The PNGs go to $AURA_BATTLE_SHOTS when it is set
// (kept), otherwise to a temporary folder (removed).
#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>

#include "battle/reborn.hpp"
#include "battle_fixture.hpp"
#include "fighter/in_game_gui.hpp"
#include "fighter/in_game_manager.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "support/temp_dir.hpp"

namespace battle_testing {
namespace {

namespace fs = std::filesystem;

// An unset or empty variable selects the fallback folder, which disappears with its TempDir, so
// the caller must keep that object alive until the files are checked. The folder is created if
// needed, since a kept path may not exist yet.
fs::path ShotFolder(const testing_support::TempDir& fallback) {
    const char* kept = std::getenv("AURA_BATTLE_SHOTS");
    fs::path folder = kept && *kept ? fs::path(kept) : fallback.Path();
    fs::create_directories(folder);
    return folder;
}

/// One shot: a screen in one state, at one canvas width.
class BattleScreenshots : public BattleScreensFixture,
                          public ::testing::WithParamInterface<std::tuple<std::string, int>> {
protected:
    // The parameter is already readable during construction, so the canvas width can be handed to
    // the base fixture before any screen is made.
    BattleScreenshots() : BattleScreensFixture(std::get<1>(GetParam())) {}

    /// A sky and a floor like a stage, on a canvas beneath the views.
    void AddStandInStage() {
        platform::RectTransform* root = aura::UiNode(*engine, "StandInStage", nullptr);
        root->gameObject().AddComponent<platform::Canvas>()->sortingOrder = -200;
        platform::RectTransform* sky = aura::UiNode(*engine, "Sky", &root->gameObject());
        sky->StretchToParent();
        auto* skyImage = sky->gameObject().AddComponent<platform::Image>();
        skyImage->gradient = true;
        skyImage->gradientTop = platform::Color::Hex(0x3a6fd8);
        skyImage->gradientBottom = platform::Color::Hex(0xf2a65a);
        platform::RectTransform* floor = aura::UiNode(*engine, "Floor", &root->gameObject());
        // A strip 180 high, a quarter of the 720 that both canvases share.
        floor->DockToEdge(platform::Edge::Bottom, 180.0f);
        floor->gameObject().AddComponent<platform::Image>()->color = platform::Color::Hex(0x3b2a1e);
    }

    /// Puts the screen named by the parameter in the state to capture.
    void Stage(const std::string& shot) {
        if (shot == "prefight") {
            match->player = 0;
            match->npc = 2;
            Show(ViewIndex::PrepareFightView);
            Step(kFrameRate + 2);
        } else if (shot == "pause") {
            Show(ViewIndex::PauseView);
        } else if (shot == "reborn" || shot == "reborn_decline") {
            Show(ViewIndex::Reborn);
            // Both names show the same view; only the time tells them apart, two seconds in or
            // four.
            Step((shot == "reborn" ? 2 : 4) * kFrameRate);
        } else if (shot == "reborn_no_zeni") {
            Show(ViewIndex::Reborn);
            // The balance must be too small before the press, as the press is what leads to the
            // state being captured.
            SetZeni(3);
            ShownAs<aura::reborn>()->OnRebornDiamond();
            Step(12);
        } else if (shot == "reward_story_win") {
            match->gameMode = GameMode::ARCADE;
            match->isWin = true;
            Storage().SetInt("STORYNOW", 8);
            // Both flags are set, the false one too, because they are static and could carry over
            // from another test.
            aura::InGameManager::star80hp = true;
            aura::InGameGUI::star3minute = false;
            Show(ViewIndex::RewardView);
            // The goal stars come a second after the set-up, so a shorter wait would capture the
            // screen without them.
            Step(kFrameRate + 2);
        } else if (shot == "reward_versus_win" || shot == "reward_loss") {
            match->isWin = shot == "reward_versus_win";
            Show(ViewIndex::RewardView);
        } else if (shot == "reward_survival") {
            match->gameMode = GameMode::SURVIVAL;
            match->isWin = false;
            match->arcadeLastEnemy = {3, 4};
            Show(ViewIndex::RewardView);
        } else if (shot == "load_battle") {
            aura::LoadBattle* panel = aura::GlobalGUI::I()->loadBattle.Get();
            panel->gameObject().SetActive(true);
            // The panel is switched on by hand with no load running, so nothing fades it in and
            // the alpha has to be set here.
            panel->canv->alpha = 1.0f;
        } else {
            FAIL() << "no shot " << shot;
        }
    }
};

TEST_P(BattleScreenshots, TheScreenRendersAtThisAspect) {
    const auto& [shot, width] = GetParam();
    AddStandInStage();
    Stage(shot);
    const testing_support::TempDir temp;
    const fs::path file = ShotFolder(temp) / ("battle_" + shot + "_" + std::to_string(width) + ".png");
    // This only files the request; the picture is taken during the next step, so both checks must
    // follow it.
    engine->RequestScreenshot(file.string());
    engine->Step();
    EXPECT_TRUE(engine->LastScreenshotSucceeded());
    EXPECT_TRUE(fs::exists(file));
}

// Ten screens at two widths make 20 tests. At 720 high, 1280 gives 16:9 and 1560 gives 19.5:9,
// since 720 * 19.5 / 9 = 1560.
INSTANTIATE_TEST_SUITE_P(
    Screens, BattleScreenshots,
    ::testing::Combine(::testing::Values("prefight", "pause", "reborn", "reborn_decline", "reborn_no_zeni",
                                         "reward_story_win", "reward_versus_win", "reward_loss", "reward_survival",
                                         "load_battle"),
                       ::testing::Values(1280, 1560)),
    [](const ::testing::TestParamInfo<std::tuple<std::string, int>>& info) {
        // Both parts are needed for unique names, such as pause_1560, and googletest accepts only
        // letters, digits and underscores in them.
        return std::get<0>(info.param) + "_" + std::to_string(std::get<1>(info.param));
    });

}  // namespace
}  // namespace battle_testing
