// The fight's story backdrops: which place a fight is held in, by mode and story level, and what each
// chapter's place is painted with.
#include <gtest/gtest.h>

#include <string>

#include "fighter/stage_layer.hpp"
#include "fighter/stage_prefab.hpp"
#include "menus/map_story.hpp"
#include "menus/map_story_prefab.hpp"
#include "menus/story_chapters.hpp"
#include "story_harness.hpp"
#include "support/log_capture.hpp"

namespace aura {
namespace {

using story_testing::StoryHarness;

// Checks that one backdrop is active for a fight and that each chapter's backdrop is fully
// painted. The parameterized test stores a mode and a story level, builds the backdrops, steps one
// frame and compares the active state of each entry of MAP with the expected index. The second
// test reads the layers straight after building, with no frame stepped, and walks each chapter's
// children from the back to the front.
struct BackdropCase {
    GameMode mode;
    int storyNow;
    // Index into MAP: 0 is the entry used outside story mode, 1 to 4 are the chapters in order.
    int shown;
};

class StoryBackdropTest : public ::testing::TestWithParam<BackdropCase> {
protected:
    testing_support::LogCapture log;
    StoryHarness h;
};

TEST_P(StoryBackdropTest, AFightIsHeldInItsChaptersPlaceOnlyInStoryMode) {
    const BackdropCase& c = GetParam();
    h.Game().gameMode = c.mode;
    // The level is stored before the backdrops are built, so both the build and the first frame
    // see it.
    h.Storage().SetInt(GameManager::kStoryNowKey, c.storyNow);
    MapStory* story = BuildStoryBackdrops(*h.engine);
    h.Steps(1);
    for (int i = 0; i < MapStory::kBackgroundCount; ++i) {
        EXPECT_EQ(story->MAP[static_cast<std::size_t>(i)]->activeSelf(), i == c.shown) << "background " << i;
    }
}

// Nine levels share a chapter, so the expected index in story mode is level / 9 + 1: 17 gives 2
// and 18 gives 3. Levels out of range go to the nearest chapter, -5 to the first and 99 to the
// last. VERSUS with level 20 expects 0, which shows that the stored level is ignored outside
// ARCADE.
INSTANTIATE_TEST_SUITE_P(
    Levels, StoryBackdropTest,
    ::testing::Values(BackdropCase{GameMode::VERSUS, 20, 0}, BackdropCase{GameMode::SURVIVAL, 0, 0},
                      BackdropCase{GameMode::TRANING, 30, 0}, BackdropCase{GameMode::ARCADE, 0, 1},
                      BackdropCase{GameMode::ARCADE, 8, 1}, BackdropCase{GameMode::ARCADE, 9, 2},
                      BackdropCase{GameMode::ARCADE, 17, 2}, BackdropCase{GameMode::ARCADE, 18, 3},
                      BackdropCase{GameMode::ARCADE, 26, 3}, BackdropCase{GameMode::ARCADE, 27, 4},
                      BackdropCase{GameMode::ARCADE, 35, 4}, BackdropCase{GameMode::ARCADE, -5, 1},
                      BackdropCase{GameMode::ARCADE, 99, 4}));

TEST(StoryBackdrops, EachChapterPaintsAWholePlaceOverTheStageAndBehindTheFighters) {
    testing_support::LogCapture log;
    StoryHarness h;
    MapStory* story = BuildStoryBackdrops(*h.engine);
    EXPECT_EQ(story->MAP[0]->transform().ChildCount(), 0) << "outside story mode the stage's own art shows";
    for (int chapter = 0; chapter < StoryList::kChapterCount; ++chapter) {
        SCOPED_TRACE("chapter " + std::to_string(chapter + 1));
        const Transform& background = story->MAP[static_cast<std::size_t>(chapter + 1)]->transform();
        ASSERT_GE(background.ChildCount(), 3);
        // One below the lowest allowed order, so that the strict comparison accepts a first layer
        // exactly at the offset. After that each layer must sort above the one before it and stay
        // below 0.
        int previous = StagePrefab::kBackSortingOrder + kStoryBackdropSortingOffset - 1;
        for (int i = 0; i < background.ChildCount(); ++i) {
            const auto* layer = background.GetChild(i)->gameObject().GetComponent<StageLayer>();
            ASSERT_NE(layer, nullptr);
            EXPECT_GT(layer->sortingOrder, previous);
            EXPECT_LT(layer->sortingOrder, 0);
            previous = layer->sortingOrder;
        }
        const auto* sky = background.GetChild(0)->gameObject().GetComponent<StageLayer>();
        EXPECT_EQ(sky->art.fill, StageLayerFill::View);
        // Looks are indexed from 0 by chapter, while MAP is shifted by one because its entry 0
        // belongs to no chapter.
        const StoryChapterLook& look = ChapterLook(chapter);
        EXPECT_NEAR(sky->art.skyTop.r, look.skyTop.r, 0.01f);
        EXPECT_NEAR(sky->art.skyBottom.b, look.skyBottom.b, 0.01f);
        // The last layer is the ground the fighters stand on, at the stages' shared ground line.
        const auto* ground = background.GetChild(background.ChildCount() - 1)->gameObject().GetComponent<StageLayer>();
        EXPECT_EQ(ground->art.parallax, 1.0f);
        EXPECT_FALSE(ground->art.triangles.empty());
    }
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
}

}  // namespace
}  // namespace aura
