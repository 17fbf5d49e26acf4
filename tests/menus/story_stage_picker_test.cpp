// The stage picker: the arrows and name of each stage, stepping through the stages (the match flow's stage
// follows), the strip's slide, and the stage pictures drawn from the stages' own layers.
#include <gtest/gtest.h>

#include <string>

#include "menus/change_map.hpp"
#include "menus/change_map_prefab.hpp"
#include "menus/stage_thumbnail.hpp"
#include "platform/ui/text.hpp"
#include "story_harness.hpp"
#include "support/log_capture.hpp"

namespace aura {
namespace {

using platform::LogLevel;
using story_testing::StoryHarness;

class StoryStagePickerTest : public ::testing::Test {
protected:
    /// The picker on a canvas of its own, shown with the match flow's stage at `map`.
    void Build(int map) {
        // The picker reads the match flow's stage as it is shown, so the stage has to be in place
        // before the build. The steps afterwards give it time to start up before anything is
        // checked.
        h.Game().map = map;
        platform::RectTransform* root = UiNode(*h.engine, "StandIn", nullptr);
        root->gameObject().AddComponent<platform::Canvas>()->sortingOrder = 10;
        picker = BuildChangeMap(*h.engine, &root->gameObject(), platform::Alignment::Center, {0, 0});
        h.Steps(2);
    }
    bool ArrowShown(MapArrow arrow) {
        // The enum value doubles as the index into the picker's arrow buttons. `activeSelf` looks
        // at the arrow's own switch, not at whether its parents are shown.
        return picker->btnNext[static_cast<std::size_t>(arrow)]->gameObject().activeSelf();
    }
    std::string Name() { return picker->NameMap->text; }
    // The strip sits at 0 for the first stage and moves to the left, so later stages have more
    // negative values.
    float StripX() { return picker->Content->transform().localPosition.x; }

    testing_support::LogCapture log;
    StoryHarness h;
    // Not owned: the picker lives in the harness's engine. It is null until Build has run, so
    // every test that uses it calls Build first.
    changeMap* picker = nullptr;
};

// `map` is the stage in the match flow, and `shown` is the index the picker must settle on, which
// differs when `map` lies outside the strip.
struct StageCase {
    int map;
    int shown;
    bool left;
    bool right;
    const char* name;
    float stripX;
};

class StoryStagePickerStageTest : public StoryStagePickerTest, public ::testing::WithParamInterface<StageCase> {};

TEST_P(StoryStagePickerStageTest, EachStageShowsItsArrowsNameAndPicture) {
    const StageCase& c = GetParam();
    Build(c.map);
    EXPECT_EQ(picker->mapindex, c.shown);
    EXPECT_EQ(ArrowShown(MapArrow::Left), c.left);
    EXPECT_EQ(ArrowShown(MapArrow::Right), c.right);
    EXPECT_EQ(Name(), c.name);
    // Only two frames have run since the build, far fewer than a slide takes, so the first showing
    // must place the strip directly instead of sliding it.
    EXPECT_FLOAT_EQ(StripX(), c.stripX);
}

INSTANTIATE_TEST_SUITE_P(
    Stages, StoryStagePickerStageTest,
    ::testing::Values(StageCase{0, 0, false, true, "EMBERFALL CANYON", 0.0f},
                      StageCase{1, 1, true, true, "OUTERSPACE", -250.0f},
                      StageCase{2, 2, true, false, "DESTROYED CITY", -502.0f},
                      // A stored stage from a longer table shows the nearest one the strip has.
                      StageCase{7, 2, true, false, "DESTROYED CITY", -502.0f},
                      StageCase{-3, 0, false, true, "EMBERFALL CANYON", 0.0f}));

TEST_F(StoryStagePickerTest, TheArrowsStepThroughTheStagesAndSetTheMatchsStage) {
    Build(0);
    h.Hush();
    h.Tap(picker->gameObject(), "ArrowRight");
    EXPECT_TRUE(h.Playing(MenuSoundIndex::CLICK));
    EXPECT_EQ(h.Game().map, 1);
    EXPECT_EQ(Name(), "OUTERSPACE");
    EXPECT_TRUE(ArrowShown(MapArrow::Left));
    EXPECT_TRUE(ArrowShown(MapArrow::Right));
    // The strip slides there over half a second, easing in and out.
    h.Steps(6);
    // Six frames of the fifteen that make up half a second leave the strip strictly between the
    // two stages. A jump or a slide that never began would fail one of these two checks.
    EXPECT_LT(StripX(), 0.0f);
    EXPECT_GT(StripX(), -250.0f);
    h.Steps(9);
    EXPECT_FLOAT_EQ(StripX(), -250.0f);

    h.Tap(picker->gameObject(), "ArrowRight");
    EXPECT_EQ(h.Game().map, 2);
    EXPECT_EQ(Name(), "DESTROYED CITY");
    EXPECT_FALSE(ArrowShown(MapArrow::Right));
    h.Steps(15);
    EXPECT_FLOAT_EQ(StripX(), -502.0f);

    // The second tap does not wait for the first slide to finish, so the strip has to turn to the
    // new target from wherever it is and still arrive on time.
    h.Tap(picker->gameObject(), "ArrowLeft");
    h.Tap(picker->gameObject(), "ArrowLeft");
    EXPECT_EQ(h.Game().map, 0);
    EXPECT_EQ(Name(), "EMBERFALL CANYON");
    EXPECT_FALSE(ArrowShown(MapArrow::Left));
    EXPECT_TRUE(ArrowShown(MapArrow::Right));
    h.Steps(15);
    EXPECT_FLOAT_EQ(StripX(), 0.0f);
}

TEST_F(StoryStagePickerTest, TheStripStopsAtItsEnds) {
    Build(2);
    picker->NextRight();
    EXPECT_EQ(h.Game().map, 2);
    EXPECT_EQ(Name(), "DESTROYED CITY");
    // Moves the match flow's stage while the picker still stands at index 2. Stepping left from
    // the picker's own index would give 1, so ending at 0 shows that the step starts from the
    // match flow's stage.
    h.Game().map = 0;
    picker->NextLeft();
    EXPECT_EQ(h.Game().map, 0);
    EXPECT_EQ(picker->mapindex, 0);
}

TEST_F(StoryStagePickerTest, ShowingThePickerAgainSlidesToTheMatchsStage) {
    Build(0);
    // The stage changes while the picker is hidden. On showing it again the name follows at once,
    // with no frame run, while the strip slides from its old place, unlike at the first showing.
    picker->gameObject().SetActive(false);
    h.Game().map = 2;
    picker->gameObject().SetActive(true);
    EXPECT_EQ(Name(), "DESTROYED CITY");
    h.Steps(6);
    EXPECT_GT(StripX(), -502.0f);
    h.Steps(9);
    EXPECT_FLOAT_EQ(StripX(), -502.0f);
}

TEST_F(StoryStagePickerTest, AnyStageButTheEndsShowsBothArrowsAndTheMiddleName) {
    Build(0);
    // SetBtn does not clamp: 5 and -1 are neither the first nor the last index, so they are
    // handled like the middle stage 1.
    for (int num : {1, 5, -1}) {
        picker->SetBtn(num);
        EXPECT_TRUE(ArrowShown(MapArrow::Left)) << num;
        EXPECT_TRUE(ArrowShown(MapArrow::Right)) << num;
        EXPECT_EQ(Name(), "OUTERSPACE") << num;
    }
}

TEST_F(StoryStagePickerTest, WithoutAStageTableTheFirstStageIsUnnamedAndLogged) {
    Build(1);
    // The table is taken away only after the build, so the missing name is met by SetBtn alone.
    ConfigDataManager::configBattleMap.Set(nullptr);
    picker->SetBtn(0);
    EXPECT_EQ(Name(), "");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no stage table"));
}

TEST_F(StoryStagePickerTest, TheStagePicturesAreTheStagesOwnLayers) {
    Build(0);
    const auto& stages = ConfigDataManager::configBattleMap->records;
    for (int stage = 0; stage < changeMap::kStageCount; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        // The cards are found by name, "Stage0" upwards, in the order of the stage table.
        Transform* card = picker->Content->transform().Find("Stage" + std::to_string(stage));
        ASSERT_NE(card, nullptr);
        const auto* picture = card->FindDeep("Picture")->gameObject().GetComponent<StageThumbnail>();
        ASSERT_NE(picture, nullptr);
        const nlohmann::ordered_json* asset =
            h.engine->Assets().LoadJson("Map/" + stages[static_cast<std::size_t>(stage)].stage_asset);
        ASSERT_NE(asset, nullptr);
        // The picture's layer count is compared with the stage asset itself, read afresh, so a
        // layer added to a stage must appear in its picture too. The first layer fills the whole
        // view and so lies behind the others.
        ASSERT_EQ(picture->Layers().size(), (*asset)["layers"].size());
        EXPECT_EQ(picture->Layers().front().fill, StageLayerFill::View);
    }
}

TEST_F(StoryStagePickerTest, AStageThatCannotBeReadIsPaintedAsDuskAndLogged) {
    // The picture is tested on its own here, without a picker. The failed load must still leave
    // one layer that fills the view, so there is something to draw.
    GameObject& holder = UiNode(*h.engine, "Holder", nullptr)->gameObject();
    auto* picture = holder.AddComponent<StageThumbnail>();
    picture->Show("Map/Nowhere");
    ASSERT_EQ(picture->Layers().size(), 1u);
    EXPECT_EQ(picture->Layers().front().fill, StageLayerFill::View);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Map/Nowhere"));
}

}  // namespace
}  // namespace aura
