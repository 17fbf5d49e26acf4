// The exchange shop as a player meets it: the two lists, diamonds exchanged for zeni (exactly enough,
// one short), the dialog that shows what was paid, boosters bought for zeni with their buttons shut
// while the balance is short, the zeni paid for an advert, and the way back (to the story map when the
// shop was opened from it).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/buy_zeni_dialog.hpp"
#include "economy/iap_shop_view.hpp"
#include "economy/shop_controller.hpp"
#include "menus/story_controller.hpp"
#include "menus/story_controller_prefab.hpp"
#include "shop_harness.hpp"

namespace aura {
namespace {

using shop_testing::ShopHarness;

// Runs in step with kStockKeys: BuyBooster and Stock take the same index, so booster 1 is bought
// on HpCard and counted under boostHp. Reordering one array without the other would make a test
// read the wrong stock.
constexpr const char* kBoosterCards[] = {"PowerCard", "HpCard", "KiCard"};
constexpr const char* kStockKeys[] = {"boostPower", "boostHp", "boostKi"};

// Each test puts money in with OpenWith, acts through taps, then compares three places: the save
// data for balances, the storage for booster stock and the texts on screen. gtest builds a new
// fixture for each test, so nothing carries over between them.
class ShopExchangeTest : public ::testing::Test {
protected:
    /// The shop opened from the menu with `zeni` and `diamonds` in hand.
    IAPShopView& OpenWith(int zeni, int diamonds) {
        // Adds to the balance rather than setting it, so a second call in one test tops it up: 19
        // and then 1 makes 20. The money goes in before the view opens, because the buttons are
        // set from the balance on opening.
        h.Data().AddZeni(zeni);
        h.Data().AddDiamond(diamonds);
        h.Open(ViewIndex::IAPShopView);
        IAPShopView* view = h.CurrentAs<IAPShopView>();
        EXPECT_NE(view, nullptr) << "the exchange shop is not on screen";
        return *view;
    }
    std::vector<bool> BoosterButtonsOpen(const IAPShopView& view) {
        std::vector<bool> open;
        for (const Ref<platform::Button>& button : view.BTNinBooter) open.push_back(button->IsInteractable());
        return open;
    }
    // Reads the storage directly, so it tells what a purchase stored and not what the card
    // displays. A key never written counts as 0.
    int Stock(int booster) { return h.engine->Storage().GetInt(kStockKeys[booster], 0); }
    // True means only that the tap landed. A refused purchase returns true as well, so callers
    // check Stock and the balance for the outcome.
    bool BuyBooster(int booster) { return h.Tap(std::string(kBoosterCards[booster]) + "/BuyButton"); }
    // This text trails the saved balance while the header retypes it, so tests step some frames
    // after a payment before comparing.
    std::string HeaderZeni() { return ShopHarness::TextOf(ShopController::shopController->Get()->zenie); }

    ShopHarness h;
};

TEST_F(ShopExchangeTest, OpensOnTheExchangeListAndTabsSwitchLists) {
    IAPShopView& view = OpenWith(0, 0);
    EXPECT_EQ(ShopHarness::TextOf(view.txt_bar), "SHOP");
    EXPECT_TRUE(ShopHarness::Shown(view.ListShop));
    EXPECT_TRUE(ShopHarness::Shown(view.Btn_ListShop));
    EXPECT_FALSE(ShopHarness::Shown(view.ListBooter));
    EXPECT_FALSE(ShopHarness::Shown(view.Btn_ListBooter));

    ASSERT_TRUE(h.Tap("TabBoosters"));
    EXPECT_TRUE(ShopHarness::Shown(view.ListBooter));
    EXPECT_TRUE(ShopHarness::Shown(view.Btn_ListBooter));
    EXPECT_FALSE(ShopHarness::Shown(view.ListShop));
    ASSERT_TRUE(h.Tap("TabExchange"));
    EXPECT_TRUE(ShopHarness::Shown(view.ListShop));
    EXPECT_FALSE(ShopHarness::Shown(view.ListBooter));

    // 7 stands for neither tab. The call must leave the exchange list up and must not bring up the
    // boosters.
    view.ShowListIAP(7);
    EXPECT_TRUE(ShopHarness::Shown(view.ListShop));
    EXPECT_FALSE(ShopHarness::Shown(view.ListBooter));
}

TEST_F(ShopExchangeTest, EveryVisitStartsOnTheExchangeList) {
    OpenWith(0, 0);
    // Leaves the shop with the boosters up, so the next visit would show them if the tab were
    // remembered.
    ASSERT_TRUE(h.Tap("TabBoosters"));
    h.Open(ViewIndex::MenuView);
    IAPShopView& view = OpenWith(0, 0);
    EXPECT_TRUE(ShopHarness::Shown(view.ListShop));
    EXPECT_FALSE(ShopHarness::Shown(view.ListBooter));
}

// The player starts each case with 0 zeni, so zeniAfter is both the final balance and the amount
// the result dialog has to show.
struct ExchangeCase {
    const char* label;
    const char* card;
    int diamonds;
    bool paid;
    int zeniAfter;
    int diamondsAfter;
};

class ShopExchangeRateTest : public ShopExchangeTest, public ::testing::WithParamInterface<ExchangeCase> {};

TEST_P(ShopExchangeRateTest, PaysOnlyWhenTheDiamondsCoverThePrice) {
    const ExchangeCase& c = GetParam();
    IAPShopView& view = OpenWith(0, c.diamonds);
    // The tap has to land in the refused cases too: the exchange buttons stay open and answer with
    // a message, unlike the booster buttons, which shut.
    ASSERT_TRUE(h.Tap(std::string(c.card) + "/BuyButton"));
    EXPECT_EQ(h.Data().zeni(), c.zeniAfter);
    EXPECT_EQ(h.Data().diamond(), c.diamondsAfter);
    if (c.paid) {
        auto* received = h.TopDialogAs<BuyZeniDialog>();
        ASSERT_NE(received, nullptr);
        EXPECT_EQ(ShopHarness::TextOf(received->LBL_ZENI), "x" + std::to_string(c.zeniAfter));
        h.Steps(20);  // the header retypes the balance over half a second
        EXPECT_EQ(HeaderZeni(), std::to_string(c.zeniAfter));
        EXPECT_EQ(ShopHarness::TextOf(view.txtDiamond), std::to_string(c.diamondsAfter));
    } else {
        EXPECT_EQ(h.TopMessage(), "You don't have enough resources to buy!!");
        // Exactly one dialog may be up, so a refusal that also opened the result dialog would fail
        // here.
        EXPECT_EQ(h.DialogNames(), std::vector<std::string>{"MessageDialog"});
    }
}

// The small card gives 100 zeni for 40 diamonds, the large one 600 for 200. Each price is tried
// exactly and one diamond short. With 95 diamonds two small exchanges would be affordable, yet one
// tap makes one: 95 - 40 = 55 left.
INSTANTIATE_TEST_SUITE_P(ShopExchange, ShopExchangeRateTest,
                         ::testing::Values(ExchangeCase{"SmallExactly", "SmallExchange", 40, true, 100, 0},
                                           ExchangeCase{"SmallOneShort", "SmallExchange", 39, false, 0, 39},
                                           ExchangeCase{"LargeExactly", "LargeExchange", 200, true, 600, 0},
                                           ExchangeCase{"LargeOneShort", "LargeExchange", 199, false, 0, 199},
                                           ExchangeCase{"SmallWithChange", "SmallExchange", 95, true, 100, 55}),
                         [](const ::testing::TestParamInfo<ExchangeCase>& info) {
                             // The label becomes part of the test name, so it has to be unique and
                             // made of letters and digits.
                             return std::string(info.param.label);
                         });

TEST_F(ShopExchangeTest, RepeatedExchangeTapsStopAtTheLastAffordableOne) {
    OpenWith(0, 130);
    // The diamonds go 130, 90, 50, 10, so three taps pay 100 zeni each and the last two are
    // refused. The dialog a tap brings up is closed before the next tap.
    for (int tap = 0; tap < 5; ++tap) {
        h.Tap("SmallExchange/BuyButton");
        while (h.TopDialog()) ASSERT_TRUE(h.TapDialog("OkButton"));
    }
    EXPECT_EQ(h.Data().diamond(), 10);
    EXPECT_EQ(h.Data().zeni(), 300);
}

TEST_F(ShopExchangeTest, ResultDialogClosesWithOk) {
    OpenWith(0, 40);
    ASSERT_TRUE(h.Tap("SmallExchange/BuyButton"));
    ASSERT_NE(h.TopDialogAs<BuyZeniDialog>(), nullptr);
    // The harness tones last a second, so a click started by the purchase could still be sounding.
    // Silencing everything first ties the CLICK below to the OK button.
    h.Hush();
    ASSERT_TRUE(h.TapDialog("OkButton"));
    EXPECT_TRUE(h.DialogNames().empty());
    EXPECT_TRUE(h.Playing(MenuSoundIndex::CLICK));
}

TEST_F(ShopExchangeTest, BoosterButtonsOpenAtTwentyZeni) {
    IAPShopView& poor = OpenWith(19, 0);
    EXPECT_EQ(BoosterButtonsOpen(poor), std::vector<bool>(3, false));
    ASSERT_TRUE(h.Tap("TabBoosters"));
    ASSERT_TRUE(BuyBooster(0)) << "a shut button still takes the tap";
    EXPECT_EQ(Stock(0), 0);
    EXPECT_EQ(h.Data().zeni(), 19);

    h.Open(ViewIndex::MenuView);
    // Adds 1 to the 19 still in hand, which reaches the price of 20 exactly.
    IAPShopView& view = OpenWith(1, 0);
    EXPECT_EQ(BoosterButtonsOpen(view), std::vector<bool>(3, true));
    ASSERT_TRUE(h.Tap("TabBoosters"));
    ASSERT_TRUE(BuyBooster(1));
    EXPECT_EQ(Stock(1), 1) << "a stock never stored starts from 0";
    EXPECT_EQ(h.Data().zeni(), 0);
    // The purchase took the balance from 20 to 0, and the buttons have to shut on the open screen
    // without another visit.
    EXPECT_EQ(BoosterButtonsOpen(view), std::vector<bool>(3, false));
    EXPECT_EQ(ShopHarness::TextOf(view.txtBooter[1]), "1");
}

TEST_F(ShopExchangeTest, ThreeBoostersBoughtOneOfEach) {
    IAPShopView& view = OpenWith(60, 0);
    // Written after the shop opened, so the purchase has to count from the stored value at that
    // moment: 2 + 1 = 3.
    h.engine->Storage().SetInt("boostKi", 2);
    ASSERT_TRUE(h.Tap("TabBoosters"));
    // The balance goes 60, 40, 20, 0. The third purchase works only if the buttons are still open
    // at exactly 20.
    for (int booster = 0; booster < 3; ++booster) ASSERT_TRUE(BuyBooster(booster));
    EXPECT_EQ(Stock(0), 1);
    EXPECT_EQ(Stock(1), 1);
    EXPECT_EQ(Stock(2), 3);
    EXPECT_EQ(h.Data().zeni(), 0);
    EXPECT_EQ(ShopHarness::TextOf(view.txtBooter[0]), "1");
    EXPECT_EQ(ShopHarness::TextOf(view.txtBooter[2]), "3");
    h.Steps(20);
    EXPECT_EQ(HeaderZeni(), "0");
}

TEST_F(ShopExchangeTest, RepeatedBoosterTapsNeverGoBelowZero) {
    IAPShopView& view = OpenWith(50, 0);
    ASSERT_TRUE(h.Tap("TabBoosters"));
    // Two taps are paid for, 50 to 30 to 10, and the other four find the buttons shut.
    for (int tap = 0; tap < 6; ++tap) BuyBooster(0);
    EXPECT_EQ(Stock(0), 2);
    EXPECT_EQ(h.Data().zeni(), 10);
    // A press that slipped past the shut buttons is refused as well.
    view.BuyBooter(2);
    // 3 and -1 lie just outside the three boosters, and such a call must charge nothing.
    view.BuyBooter(3);
    view.BuyBooter(-1);
    EXPECT_EQ(Stock(2), 0);
    EXPECT_EQ(h.Data().zeni(), 10);
}

TEST_F(ShopExchangeTest, HiddenButtonsArePutAwayAtSetUp) {
    IAPShopView& view = OpenWith(0, 0);
    platform::Button* watch =
        ShopHarness::Find(view.gameObject(), "AdvertCard/WatchButton")->GetComponent<platform::Button>();
    // The button joins the list after the first set-up has run, so the shop is left and opened
    // again to make set-up go through the list.
    view.hide_btn.emplace_back(watch);
    h.Open(ViewIndex::MenuView);
    h.Open(ViewIndex::IAPShopView);
    EXPECT_FALSE(watch->gameObject().activeSelf());
}

TEST_F(ShopExchangeTest, AdvertPaysThirtyZeniOnlyWhenOneWasWatched) {
    OpenWith(5, 0);
    h.adverts->SetRewardedReady(false);
    ASSERT_TRUE(h.Tap("AdvertCard/WatchButton"));
    EXPECT_FALSE(h.adverts->IsShowing());
    EXPECT_EQ(h.Data().zeni(), 5);

    h.adverts->SetRewardedReady(true);
    ASSERT_TRUE(h.Tap("AdvertCard/WatchButton"));
    ASSERT_TRUE(h.adverts->IsShowing());
    // While the advert runs, temp_coin holds the balance from before the payment. The 30 zeni
    // arrive only when the advert finishes: 5 + 30 = 35.
    EXPECT_EQ(ShopController::shopController->Get()->temp_coin, 5);
    h.adverts->FinishRewarded();
    EXPECT_EQ(h.Data().zeni(), 35);
    h.Steps(20);
    EXPECT_EQ(HeaderZeni(), "35");
}

TEST_F(ShopExchangeTest, HeaderCountUpClimbsToTheBalance) {
    OpenWith(30, 0);
    ShopController& header = *ShopController::shopController->Get();
    // Starts from 27 with 30 in hand. The coroutine runs up to its first wait inside
    // StartCoroutine, so 28 is on screen before any frame passes.
    header.StartCoroutine(header.AnimationXCoin(27));
    std::vector<std::string> shown{HeaderZeni()};
    for (int frame = 0; frame < 5; ++frame) {
        h.engine->Step();
        shown.push_back(HeaderZeni());
    }
    // One text from before the loop and five from its frames. The repeated 30s show that the count
    // stops at the balance and doesn't run past it.
    EXPECT_EQ(shown, (std::vector<std::string>{"28", "29", "30", "30", "30", "30"}));
}

TEST_F(ShopExchangeTest, BackReturnsToTheViewBefore) {
    OpenWith(0, 0);
    h.Hush();
    ASSERT_TRUE(h.Tap("BackButton"));
    // Checked before Settle, whose 30 frames could outlast the one-second tone.
    EXPECT_TRUE(h.Playing(MenuSoundIndex::BACK));
    h.Settle();
    EXPECT_EQ(h.CurrentIndex(), ViewIndex::MenuView);
    // Going back takes the menu off the history instead of adding the shop to it.
    EXPECT_TRUE(ViewManager::stackView->empty());
}

TEST_F(ShopExchangeTest, BackFromStoryModePutsTheMapUpAgain) {
    StoryController* story = BuildStoryController(*h.engine, false);
    h.Steps(2);
    // The map is hidden as it would be behind the shop, so only the back button can bring it up
    // again.
    story->StoryList->SetActive(false);
    OpenWith(0, 0);
    h.engine->Storage().SetInt(StoryController::kLevelStoryKey, 1);
    ASSERT_TRUE(h.Tap("BackButton"));
    h.Settle();
    // The map isn't a view of the manager, so the manager ends on the empty view rather than on
    // the menu.
    EXPECT_EQ(h.CurrentIndex(), ViewIndex::EmptyView);
    EXPECT_TRUE(story->StoryList->activeSelf());
}

TEST_F(ShopExchangeTest, StoryModeWithoutAMapGoesBackInstead) {
    OpenWith(0, 0);
    // Story mode is marked in the storage but no StoryController was built, so the button has to
    // fall back on the view history.
    h.engine->Storage().SetInt(StoryController::kLevelStoryKey, 1);
    ASSERT_TRUE(h.Tap("BackButton"));
    h.Settle();
    EXPECT_EQ(h.CurrentIndex(), ViewIndex::MenuView);
}

}  // namespace
}  // namespace aura
