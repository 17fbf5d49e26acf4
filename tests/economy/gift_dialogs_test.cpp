// The small dialogs around the menus: the advert achievement the main menu opens, and the rating request
// with its one-time thank-you.
#include <gtest/gtest.h>

#include <string>

#include "economy/achievement_dialog.hpp"
#include "economy/rating_dialog.hpp"
#include "gift_harness.hpp"
#include "platform/system/application.hpp"
#include "support/log_capture.hpp"

namespace aura {
namespace {

using gift_testing::GiftHarness;

// --- the advert achievement

TEST(GiftAchievement, TheMenuButtonShowsTheLifetimeAdvertsAgainstThirty) {
    struct Case {
        int watched;
        const char* count;
        float fill;
        bool complete;
    };
    // The count is held between 0 and 30 before it is shown or divided: 12 gives 12/30 = 0.4, 45
    // shows as 30/30 and -7 as 0/30. The complete mark starts at exactly 30, with 29 as the last
    // value without it.
    const Case cases[] = {
        {0, "0/30", 0.0f, false},  {12, "12/30", 0.4f, false}, {29, "29/30", 29.0f / 30.0f, false},
        {30, "30/30", 1.0f, true}, {45, "30/30", 1.0f, true},  {-7, "0/30", 0.0f, false},
    };
    // One harness serves all the cases, so each round has to close its dialog before the next tap
    // on the menu.
    GiftHarness h;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.watched);
        h.Record().totalAdsWatched = c.watched;
        ASSERT_TRUE(h.TapMenu("AchievementButton"));
        auto* dialog = h.TopDialogAs<AchievementDialog>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(GiftHarness::TextOf(dialog->CurrentAdsWatched), c.count);
        EXPECT_FLOAT_EQ(dialog->ProgressBar->fillAmount, c.fill);
        EXPECT_EQ(GiftHarness::Shown(dialog->CompleteMark), c.complete);
        EXPECT_TRUE(h.TapDialog("BackButton"));
        EXPECT_EQ(h.TopDialog(), nullptr);
    }
}

TEST(GiftAchievement, BeforeThePlayerDataIsLoadedItShowsNoneWatched) {
    GiftHarness h;
    // Dropped only after the harness has built the menu with a record in place. From here on
    // Record() must not be called, as it dereferences this pointer.
    DataManager::I()->saveData.reset();
    DialogManager::Show(DialogIndex::AchievementDialog);
    auto* dialog = h.TopDialogAs<AchievementDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(GiftHarness::TextOf(dialog->CurrentAdsWatched), "0/30");
    EXPECT_FLOAT_EQ(dialog->ProgressBar->fillAmount, 0.0f);
}

// --- the rating request

class GiftRatingTest : public ::testing::Test {
protected:
    // Goes straight to the dialog manager, then runs one frame before the dialog is looked up. The
    // tests use the dialog without a null check of their own, relying on the assertion here.
    void Open() {
        DialogManager::Show(DialogIndex::RatingDialog);
        h.Steps(1);
        ASSERT_NE(h.TopDialogAs<RatingDialog>(), nullptr);
    }

    GiftHarness h;
};

TEST_F(GiftRatingTest, YesThanksWithThreeDiamondsOnceAndOpensTheStorePage) {
    // Taken before the dialog opens, so both answers are measured against the same starting
    // balance.
    const int diamonds = h.Diamonds();
    Open();
    int answered = 0;
    // The callback holds a reference to the local counter, so the counter has to outlive the tap
    // that fires it.
    h.TopDialogAs<RatingDialog>()->OnYesButton = [&answered] { ++answered; };
    {
        // The inner scope ends this capture before the second answer. The later capture therefore
        // has to see the store page opened anew, not the report from this tap.
        testing_support::LogCapture log;
        EXPECT_TRUE(h.TapDialog("YesButton"));
        EXPECT_EQ(answered, 1);
        // The headless backend reports the page it was asked to open.
        EXPECT_TRUE(log.Contains(platform::Application::kDefaultStoreUrl));
    }
    EXPECT_EQ(h.TopDialog(), nullptr);
    EXPECT_EQ(h.Record().ratingCounter, RatingDialog::kRated);
    EXPECT_EQ(h.Diamonds(), diamonds + RatingDialog::kThanksDiamonds);
    // Looks for the literal 12 in the saved text, which shows that the thank-you was written out
    // and also pins the number existing saves hold for kRated.
    EXPECT_NE(h.Storage().GetString(DataManager::kSaveKey).find("\"ratingCounter\":12"), std::string::npos);

    Open();
    testing_support::LogCapture log;
    EXPECT_TRUE(h.TapDialog("YesButton"));
    EXPECT_TRUE(log.Contains(platform::Application::kDefaultStoreUrl));
    // The expected total is still one thank-you above the start. The second yes opens the page
    // again, but the stored kRated keeps it from paying.
    EXPECT_EQ(h.Diamonds(), diamonds + RatingDialog::kThanksDiamonds);
    EXPECT_EQ(h.Record().ratingCounter, RatingDialog::kRated);
}

TEST_F(GiftRatingTest, LaterOnlyClosesTheDialog) {
    const int diamonds = h.Diamonds();
    Open();
    int answered = 0;
    h.TopDialogAs<RatingDialog>()->OnNoButton = [&answered] { ++answered; };
    // Started before the tap, so the missing store address at the end proves that no page was
    // opened.
    testing_support::LogCapture log;
    EXPECT_TRUE(h.TapDialog("NoButton"));
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(h.TopDialog(), nullptr);
    EXPECT_EQ(h.Diamonds(), diamonds);
    // The counter stays short of kRated, so declining does not use up the one-time thank-you.
    EXPECT_EQ(h.Record().ratingCounter, 0);
    EXPECT_FALSE(log.Contains(platform::Application::kDefaultStoreUrl));
}

}  // namespace
}  // namespace aura
