// The tutorial: paging both ways with wrap-around, the page kept between visits, the music, and the way
// back to the menu.
#include <gtest/gtest.h>

#include <vector>

#include "main_harness.hpp"
#include "menus/tutorial_view.hpp"

namespace aura {
namespace {

using menus_testing::MenuHarness;

// Each test starts in the tutorial, opened from the menu by a tap after the reward offer is
// hidden. Paging is checked twice over: by the view's own step number and by which page objects
// are active, so a page left showing beside the new one is noticed. The view pointer stays usable
// after leaving, because the same object is shown again on the next visit.
class MainTutorialTest : public ::testing::Test {
protected:
    MainTutorialTest() {
        h.Settle();
        DialogManager::Hide();  // today's reward offer
        EXPECT_TRUE(h.Tap("HowToPlayButton"));
        h.Settle();
        tutorial = h.CurrentAs<TutorialView>();
    }
    /// The pages shown now, by position.
    std::vector<int> ShownPages() const {
        std::vector<int> shown;
        for (std::size_t i = 0; i < tutorial->tutorialStep.size(); ++i) {
            if (tutorial->tutorialStep[i]->activeSelf()) shown.push_back(static_cast<int>(i));
        }
        return shown;
    }
    // Gives -1 when there are no pages, so it is meaningful only for a tutorial that has some.
    int Last() const { return static_cast<int>(tutorial->tutorialStep.size()) - 1; }

    MenuHarness h;
    TutorialView* tutorial = nullptr;
};

TEST_F(MainTutorialTest, OpensOnTheFirstPageWithTheMenuMusic) {
    ASSERT_NE(tutorial, nullptr);
    // With a single page, first and last would be the same and the wrap-around tests would prove
    // nothing.
    ASSERT_GE(tutorial->tutorialStep.size(), 2u);
    EXPECT_EQ(ShownPages(), std::vector<int>{0});
    EXPECT_TRUE(h.MusicSource().IsPlaying());
}

TEST_F(MainTutorialTest, PreviousOnTheFirstPageWrapsToTheLastAndNextWrapsBack) {
    h.Hush();
    ASSERT_TRUE(h.Tap("PreButton"));
    EXPECT_TRUE(h.Playing(MenuSoundIndex::CHOOSE));
    EXPECT_EQ(tutorial->currentStep, Last());
    EXPECT_EQ(ShownPages(), std::vector<int>{Last()});

    ASSERT_TRUE(h.Tap("NextButton"));
    EXPECT_EQ(tutorial->currentStep, 0);
    EXPECT_EQ(ShownPages(), std::vector<int>{0});
}

TEST_F(MainTutorialTest, NextWalksEveryPageInOrder) {
    // Starts at 1 because page 0 is already showing, and stops at the last page, before the wrap.
    for (int page = 1; page <= Last(); ++page) {
        ASSERT_TRUE(h.Tap("NextButton"));
        EXPECT_EQ(ShownPages(), std::vector<int>{page});
    }
}

TEST_F(MainTutorialTest, BackReturnsToTheMenuAndTheTutorialReopensWhereItWasLeft) {
    ASSERT_TRUE(h.Tap("NextButton"));
    ASSERT_TRUE(h.Tap("NextButton"));
    h.Hush();
    ASSERT_TRUE(h.Tap("BackButton"));
    EXPECT_TRUE(h.Playing(MenuSoundIndex::BACK));
    h.Settle();
    ASSERT_EQ(h.CurrentIndex(), ViewIndex::MenuView);
    EXPECT_EQ(*ViewManager::stackView, std::vector<ViewIndex>{ViewIndex::TutorialView});

    ASSERT_TRUE(h.Tap("HowToPlayButton"));
    h.Settle();
    ASSERT_EQ(h.CurrentAs<TutorialView>(), tutorial) << "the pooled object again";
    // Two taps from page 0 lead to page 2, which needs at least three pages; with two, the second
    // tap would wrap to 0.
    EXPECT_EQ(ShownPages(), std::vector<int>{2});
}

TEST_F(MainTutorialTest, LeavingStopsTheMusic) {
    ASSERT_TRUE(h.MusicSource().IsPlaying());
    tutorial->WalkedOut();
    EXPECT_FALSE(h.MusicSource().IsPlaying());
}

TEST(MainTutorialPagesTest, PagingWithoutPagesDoesNothing) {
    auto engine = MenuHarness::MakeEngine(1280);
    // Built without the menu, so its page list is empty. Both directions must leave the step at 0
    // rather than wrap to a last page of -1.
    auto* tutorial = engine->CreateGameObject("Tutorial")->AddComponent<TutorialView>();
    tutorial->OnNext();
    tutorial->OnPre();
    EXPECT_EQ(tutorial->currentStep, 0);
}

}  // namespace
}  // namespace aura
