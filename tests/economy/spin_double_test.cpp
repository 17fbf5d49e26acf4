// The doubling offer after a zeni or diamond prize: made only while fewer than 20 rewarded adverts were
// watched today and one is ready; "X2 Claim" shows the advert and pays twice the prize once it is
// watched (counting the advert), "Claim" pays the prize; without the offer the prize is paid at once.
#include <gtest/gtest.h>

#include <string>

#include "spin_harness.hpp"

namespace aura {
namespace {

using spin_testing::SpinHarness;

constexpr int kFortyZeniSlot = 4;

class SpinDoubleTest : public ::testing::Test {
protected:
    SpinDoubleTest() {
        view = h.OpenSpin();
        if (!view) ADD_FAILURE() << "no lucky spin";
    }
    /// A free spin landing on `slot`, run until its prize is paid or offered.
    void SpinFor(int slot) {
        h.FixSlot(slot);
        ASSERT_TRUE(h.SpinWith("FreeButton"));
    }
    static bool Active(const Ref<GameObject>& object) { return object && object->activeInHierarchy(); }

    SpinHarness h;
    CasinoView* view = nullptr;
};

enum class Choice { NoOffer, Claim, Double };

struct DoubleCase {
    const char* label;
    int advertsToday;
    bool advertReady;
    Choice choice;
    /// For Double: whether the advert is still ready when the option is tapped.
    bool advertStillReady;
    int zeni;
    int advertsAfter;
};

class SpinDoubleCaseTest : public SpinDoubleTest, public ::testing::WithParamInterface<DoubleCase> {};

TEST_P(SpinDoubleCaseTest, PaysWhatTheChoiceEarns) {
    ASSERT_NE(view, nullptr);
    const DoubleCase& c = GetParam();
    h.Record().rewardVideoView = c.advertsToday;
    const int lifetimeAdverts = h.Record().totalAdsWatched;
    h.adverts->SetRewardedReady(c.advertReady);
    SpinFor(kFortyZeniSlot);

    if (c.choice == Choice::NoOffer) {
        EXPECT_EQ(h.Offer(), nullptr);
    } else {
        ASSERT_NE(h.Offer(), nullptr) << "the doubling offer";
        EXPECT_EQ(h.Data().zeni(), 0) << "nothing is paid while the offer is up";
        if (c.choice == Choice::Claim) {
            ASSERT_TRUE(h.TapDialog("BackButton"));
        } else {
            h.adverts->SetRewardedReady(c.advertStillReady);
            ASSERT_TRUE(h.TapDialog("OptionButton"));
            if (c.advertStillReady) {
                ASSERT_TRUE(h.adverts->IsShowing());
                EXPECT_EQ(h.Data().zeni(), 0) << "paid when the advert has been watched";
                h.adverts->FinishRewarded();
                h.engine->Step();
            }
        }
    }
    EXPECT_EQ(h.Data().zeni(), c.zeni);
    EXPECT_EQ(h.TopMessage(), "Congratulations! You get " + std::to_string(c.zeni) + " Coin!!");
    EXPECT_EQ(h.Record().rewardVideoView, c.advertsAfter);
    EXPECT_EQ(h.Record().totalAdsWatched, lifetimeAdverts + (c.advertsAfter - c.advertsToday));
    EXPECT_FALSE(view->mIsSpinning);
    EXPECT_EQ(view->indexads, CasinoView::kAdvertNone);
}

INSTANTIATE_TEST_SUITE_P(
    SpinOffers, SpinDoubleCaseTest,
    ::testing::Values(DoubleCase{"DoubledAt19", 19, true, Choice::Double, true, 80, 20},
                      DoubleCase{"ClaimedAt19", 19, true, Choice::Claim, false, 40, 19},
                      DoubleCase{"PaidAtOnceAt20", 20, true, Choice::NoOffer, false, 40, 20},
                      DoubleCase{"PaidAtOnceWithNoAdvertReady", 0, false, Choice::NoOffer, false, 40, 0},
                      // The advert went away while the offer was up: the prize is still paid.
                      DoubleCase{"AdvertGoneAtTheOption", 5, true, Choice::Double, false, 40, 5}),
    [](const ::testing::TestParamInfo<DoubleCase>& info) { return std::string(info.param.label); });

TEST_F(SpinDoubleTest, TheOfferNamesTheDoubledPrizeAndPresentsItsOptionAsAnAdvert) {
    ASSERT_NE(view, nullptr);
    h.adverts->SetRewardedReady(true);
    h.Data().AddZeni(30);
    for (int spin = 0; spin < 2; ++spin) {
        SCOPED_TRACE("spin " + std::to_string(spin));
        SpinFor(kFortyZeniSlot);
        MessageWithOptionDialog* offer = h.Offer();
        ASSERT_NE(offer, nullptr);
        // A few frames on, past the dialog's first start, the advert face is still what shows.
        h.Steps(3);
        EXPECT_EQ(SpinHarness::TextOf(offer->msg), "Watch ads to x2 your reward 80 Coin");
        EXPECT_EQ(SpinHarness::TextOf(offer->optionText), "X2 Claim");
        EXPECT_EQ(SpinHarness::TextOf(offer->okText), "Claim");
        EXPECT_TRUE(Active(offer->icon_video));
        EXPECT_TRUE(Active(offer->txt_Watchvideo));
        EXPECT_FALSE(offer->optionText->gameObject().activeInHierarchy());
        ASSERT_TRUE(h.TapDialog("BackButton"));
        ASSERT_TRUE(h.DismissMessage());
    }
    EXPECT_EQ(h.Data().zeni(), 30 - 30 + 40 + 40);
}

TEST_F(SpinDoubleTest, BoosterAndFighterPrizesAreNeverOffered) {
    ASSERT_NE(view, nullptr);
    h.adverts->SetRewardedReady(true);
    h.Data().AddZeni(30);
    SpinFor(5);
    EXPECT_EQ(h.Offer(), nullptr);
    EXPECT_EQ(h.TopMessage(), "Congratulations! You get 2 30% HP");
    ASSERT_TRUE(h.DismissMessage());
    SpinFor(CasinoRewardTable::kFighterSlot);
    EXPECT_EQ(h.Offer(), nullptr);
    EXPECT_EQ(h.adverts->RewardedShowCount(), 0);
}

TEST_F(SpinDoubleTest, AnAdvertFinishedForSomethingElseDoesNotPayTheOffer) {
    ASSERT_NE(view, nullptr);
    h.adverts->SetRewardedReady(true);
    SpinFor(kFortyZeniSlot);
    ASSERT_NE(h.Offer(), nullptr);
    // An advert nobody on this screen asked for ends while the offer is up.
    h.WatchAdvert();
    EXPECT_EQ(h.Data().zeni(), 0);
    ASSERT_NE(h.Offer(), nullptr);
    ASSERT_TRUE(h.TapDialog("BackButton"));
    EXPECT_EQ(h.Data().zeni(), 40);
}

}  // namespace
}  // namespace aura
