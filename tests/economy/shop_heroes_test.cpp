// The fighter shop as a player meets it: the grid, the two detail panels, buying with zeni (the price,
// the refusal, the count-down of the balance) and unlocking an advert fighter by watching adverts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/shop_view.hpp"
#include "menus/character_item.hpp"
#include "menus/menu_view.hpp"
#include "nlohmann/json.hpp"
#include "shop_harness.hpp"

namespace aura {
namespace {

using shop_testing::ShopHarness;
using shop_testing::ShopHarnessOptions;

// The tests look at a purchase from several sides: the save record, the lock and unlock panels,
// the tile's marker and the balance text. The harness opens straight on the shop with 0 zeni, and
// a test that needs money in the header calls Reopen first.
class ShopHeroesTest : public ::testing::Test {
protected:
    ShopHeroesTest() : h(ShopHarnessOptions{.first = ViewIndex::ShopView}) {}

    // Looks the view up on each call instead of keeping a pointer, so the helpers built on it stay
    // right after the shop has been left and opened again.
    ShopView& Shop() {
        ShopView* view = h.CurrentAs<ShopView>();
        EXPECT_NE(view, nullptr) << "the fighter shop is not on screen";
        return *view;
    }
    // Tiles are listed by fighter number, and an index past the roster throws instead of reading
    // beyond the list.
    CharacterItem& Tile(int fighter) { return *Shop().fighterList.at(static_cast<std::size_t>(fighter)).Get(); }
    // Scrolls the grid first, since a tile outside the viewport can't take a tap at its own place.
    bool TapTile(int fighter) { return h.TapTile(*Shop().fighterListContent, Tile(fighter).gameObject()); }
    /// Gives the player `zeni` (from 0) and opens the shop again so its header shows the balance.
    void Reopen(int zeni) {
        // The amount is added to the balance, so the header equals `zeni` only while the player
        // had 0 before the call.
        h.Data().AddZeni(zeni);
        h.Open(ViewIndex::MenuView);
        h.Open(ViewIndex::ShopView);
    }
    bool LockShown() { return ShopHarness::Shown(Shop().Lock); }
    bool UnlockShown() { return ShopHarness::Shown(Shop().Unlock); }
    std::string LockText() { return ShopHarness::TextOf(Shop().Txt_Lock); }
    std::string Balance() { return ShopHarness::TextOf(Shop().zenie); }
    // Reads the choice from the stored save text, not from the record in memory, so a test can
    // tell the two apart. The record has to have been saved at least once before.
    int StoredLastHero() {
        const auto text = h.engine->Storage().GetString(DataManager::kSaveKey, "");
        return nlohmann::json::parse(text).at("lastHeroChoose").get<int>();
    }

    ShopHarness h;
};

TEST_F(ShopHeroesTest, OpensOnTheOwnedSideWithTheWholeRoster) {
    ShopView& shop = Shop();
    EXPECT_EQ(ShopHarness::TextOf(shop.txt_bar), "HEROES");
    EXPECT_EQ(Balance(), "0");
    EXPECT_EQ(shop.fighterList.size(), ConfigDataManager::configFighter->records.size());
    EXPECT_EQ(ShopHarness::TextOf(shop.CountCharacter),
              std::to_string(shop_testing::kFreeFighters) + " / " +
                  std::to_string(ConfigDataManager::configFighter->records.size()));
    EXPECT_TRUE(UnlockShown());
    EXPECT_FALSE(LockShown());
    EXPECT_EQ(ShopHarness::TextOf(shop.Name_Ct), ShopHarness::Fighter(0).name);
    EXPECT_FALSE(ShopHarness::TextOf(shop.HP).empty());
    EXPECT_NE(ShopHarness::TextOf(shop.HP), "?");
    EXPECT_FALSE(ShopHarness::Shown(Tile(0).Lock_item));
    // Fighters 0 to 3 are free from the start, so 4 is the first index past them.
    EXPECT_TRUE(ShopHarness::Shown(Tile(4).Lock_item));
}

TEST_F(ShopHeroesTest, LockedTileShowsItsPriceWithoutBecomingTheLastChoice) {
    // Stores a record with choice 0 first, so the later reads have a stored value to differ from.
    h.Data().SaveGameData();
    ASSERT_TRUE(TapTile(2));
    EXPECT_EQ(h.Record().lastHeroChoose, 2);
    EXPECT_EQ(StoredLastHero(), 0) << "a choice is stored with the record's next save, not at once";

    ASSERT_TRUE(TapTile(7));
    EXPECT_TRUE(LockShown());
    EXPECT_FALSE(UnlockShown());
    EXPECT_EQ(LockText(), "1000");
    EXPECT_TRUE(ShopHarness::Shown(Shop().ICON_PRICE[0]));
    EXPECT_TRUE(ShopHarness::Shown(Shop().btn_buy));
    EXPECT_FALSE(ShopHarness::Shown(Shop().btn_Ads)) << "fighter 7 cannot be won with adverts";
    EXPECT_EQ(Shop().fIndex, 7);
    // Tapping a locked fighter selects it for the panel and the match flow, but the record keeps
    // the last owned choice, 2.
    EXPECT_EQ(h.Game().player, 7);
    EXPECT_EQ(ShopHarness::TextOf(Shop().Name_Ct), ShopHarness::Fighter(7).name);
    EXPECT_EQ(h.Record().lastHeroChoose, 2);

    // This save would carry a 7 into the storage if the look at the locked fighter had touched the
    // record.
    h.Data().SaveGameData();
    EXPECT_EQ(StoredLastHero(), 2);
}

TEST_F(ShopHeroesTest, FighterWithoutAZeniPriceShowsNoStalePrice) {
    // Puts 550 on the panel first, so a price left behind would show when the next fighter has
    // none.
    ASSERT_TRUE(TapTile(5));
    EXPECT_EQ(LockText(), "550");
    ASSERT_TRUE(TapTile(18));  // won by lifetime adverts only
    EXPECT_TRUE(LockShown());
    EXPECT_EQ(LockText(), "");
    EXPECT_FALSE(ShopHarness::Shown(Shop().ICON_PRICE[0]));
    EXPECT_FALSE(ShopHarness::Shown(Shop().btn_buy));
    EXPECT_FALSE(ShopHarness::Shown(Shop().btn_Ads));
}

TEST_F(ShopHeroesTest, TooLittleZeniIsRefusedWithTheMessage) {
    // One zeni short of fighter 4's price of 550.
    Reopen(549);
    ASSERT_TRUE(TapTile(4));
    ASSERT_TRUE(h.Tap("btn_buy"));
    EXPECT_EQ(h.TopMessage(), "You don't have enough resources to unlock!!");
    EXPECT_EQ(h.Data().zeni(), 549);
    EXPECT_FALSE(h.IsUnlocked(4));
    EXPECT_TRUE(LockShown());
    EXPECT_EQ(Balance(), "549");
}

TEST_F(ShopHeroesTest, ExactPriceUnlocksAndTheBalanceCountsDown) {
    Reopen(550);
    ASSERT_TRUE(TapTile(4));
    // The quest counter is compared with its value before the purchase, so the test doesn't depend
    // on where it starts.
    const int questBefore = ViewManager::getQUESTS_4();
    // Tap would step a frame after the press and the first text of the count-down would be lost,
    // so the press is made without one.
    ASSERT_TRUE(h.PressOn(Shop().gameObject(), "btn_buy"));
    EXPECT_TRUE(h.IsUnlocked(4));
    EXPECT_EQ(h.Data().zeni(), 0);
    EXPECT_EQ(ViewManager::getQUESTS_4(), questBefore + 1);
    // Buying also makes the fighter the last choice, with no further tap on its tile.
    EXPECT_EQ(h.Record().lastHeroChoose, 4);
    EXPECT_TRUE(UnlockShown());
    EXPECT_FALSE(LockShown());
    EXPECT_FALSE(ShopHarness::Shown(Tile(4).Lock_item));
    EXPECT_EQ(ShopHarness::TextOf(Shop().CountCharacter),
              std::to_string(shop_testing::kFreeFighters + 1) + " / " +
                  std::to_string(ConfigDataManager::configFighter->records.size()));

    // The tap shows 530 at once; one step of 20 per frame (0.02 s is under a 30 fps frame) follows.
    std::vector<std::string> shown{Balance()};
    // The count needs 27 frames after the text taken at the tap. The limit of 40 ends the loop if
    // the balance never reaches 0.
    for (int frame = 0; frame < 40 && shown.back() != "0"; ++frame) {
        h.engine->Step();
        shown.push_back(Balance());
    }
    std::vector<std::string> expected;
    // The values run 530, 510 and so on to 10. Another full step would give -10, so the last one
    // has to stop at 0, which is added separately.
    for (int value = 530; value >= 10; value -= 20) expected.push_back(std::to_string(value));
    expected.push_back("0");
    EXPECT_EQ(shown, expected);
}

TEST_F(ShopHeroesTest, RepeatedBuyTapsNeverChargeTwiceNorGoBelowZero) {
    Reopen(1000);
    ASSERT_TRUE(TapTile(4));
    for (int tap = 0; tap < 4; ++tap) h.Tap("btn_buy");
    // The hidden button no longer takes the tap; a direct call finds the fighter owned.
    Shop().OnPrice();
    // One charge only: 1000 - 550 = 450.
    EXPECT_EQ(h.Data().zeni(), 450);
    EXPECT_EQ(h.UnlockEntries(4), 1);

    ASSERT_TRUE(TapTile(5));
    for (int tap = 0; tap < 4; ++tap) h.Tap("btn_buy");
    EXPECT_EQ(h.Data().zeni(), 450) << "550 is more than is left";
    EXPECT_FALSE(h.IsUnlocked(5));
    while (h.TopDialog()) h.TapDialog("OkButton");
    EXPECT_GE(h.Data().zeni(), 0);
}

TEST_F(ShopHeroesTest, TenthAdvertForFighter11UnlocksIt) {
    ASSERT_TRUE(TapTile(11));
    ASSERT_TRUE(ShopHarness::Shown(Shop().btn_Ads));
    EXPECT_EQ(LockText(), "100");
    // Set once for all ten adverts, as finishing one leaves the next ready.
    h.adverts->SetRewardedReady(true);
    for (int advert = 1; advert <= 9; ++advert) {
        ASSERT_TRUE(h.Tap("btn_Ads"));
        ASSERT_TRUE(h.adverts->IsShowing());
        h.adverts->FinishRewarded();
        h.engine->Step();
        // The panel opens on the zeni price, 100, and changes to the advert count once the first
        // advert has been watched.
        EXPECT_EQ(LockText(), "Watch " + std::to_string(advert) + "/10");
    }
    // Nine adverts are one short of the ten needed, so the fighter must still be locked here.
    EXPECT_FALSE(h.IsUnlocked(11));
    ASSERT_TRUE(h.Tap("btn_Ads"));
    h.adverts->FinishRewarded();
    h.engine->Step();
    EXPECT_TRUE(h.IsUnlocked(11));
    EXPECT_EQ(ViewManager::getAds_11(), 10);
    EXPECT_EQ(h.Data().zeni(), 0) << "adverts charge nothing";
    EXPECT_TRUE(UnlockShown());
    EXPECT_EQ(h.Record().lastHeroChoose, 11);
}

TEST_F(ShopHeroesTest, WatchButtonWithNoAdvertReadyDoesNothing) {
    ASSERT_TRUE(TapTile(12));
    h.adverts->SetRewardedReady(false);
    ASSERT_TRUE(h.Tap("btn_Ads"));
    EXPECT_FALSE(h.adverts->IsShowing());
    // Finishing with no advert on screen must not count as one watched.
    h.adverts->FinishRewarded();
    EXPECT_EQ(ViewManager::getAds_12(), 0);
}

TEST_F(ShopHeroesTest, AnyFinishedAdvertCountsForTheFighterOnTheLockPanel) {
    ASSERT_TRUE(TapTile(12));
    // The shop counts finished adverts, not presses of its own button, so an advert shown directly
    // goes to fighter 12, whose lock panel is up.
    h.WatchAdvert();  // asked for elsewhere, not by the shop's button
    EXPECT_EQ(ViewManager::getAds_12(), 1);
    EXPECT_EQ(LockText(), "Watch 1/10");
}

TEST_F(ShopHeroesTest, BoughtAdvertFighterStopsCountingAdverts) {
    // Brings the stored count to 4 before the fighter is bought for its 100 zeni.
    for (int advert = 0; advert < 4; ++advert) ViewManager::SetAds_11();
    Reopen(100);
    ASSERT_TRUE(TapTile(11));
    ASSERT_TRUE(h.Tap("btn_buy"));
    ASSERT_TRUE(h.IsUnlocked(11));
    // Eight more would make 12, past the ten needed. If they still counted, the unlock could run
    // again and put the name in the list twice.
    for (int advert = 0; advert < 8; ++advert) h.WatchAdvert();
    EXPECT_EQ(ViewManager::getAds_11(), 4);
    EXPECT_EQ(h.UnlockEntries(11), 1);
    EXPECT_EQ(h.Data().zeni(), 0);
}

TEST_F(ShopHeroesTest, BackGoesToTheMenuWithTheHistoryCleared) {
    h.Hush();
    ASSERT_TRUE(h.Tap("BackButton"));
    EXPECT_TRUE(h.Playing(MenuSoundIndex::BACK));
    h.Settle();
    EXPECT_EQ(h.CurrentIndex(), ViewIndex::MenuView);
    // The way back is a switch to the menu, so the shop just left is the single entry and nothing
    // older remains under it.
    EXPECT_EQ(*ViewManager::stackView, std::vector<ViewIndex>{ViewIndex::ShopView});
}

TEST_F(ShopHeroesTest, ComingBackStartsOnTheOwnedSide) {
    ASSERT_TRUE(TapTile(9));
    ASSERT_TRUE(LockShown());
    h.Open(ViewIndex::MenuView);
    h.Open(ViewIndex::ShopView);
    EXPECT_TRUE(UnlockShown());
    EXPECT_FALSE(LockShown());
    // The panel shows the fighter from the record again, not fighter 9, which was only looked at.
    EXPECT_EQ(ShopHarness::TextOf(Shop().Name_Ct), ShopHarness::Fighter(h.Record().lastHeroChoose).name);
}

TEST_F(ShopHeroesTest, MainMenuHookClearsTheLastChoicesMarkers) {
    // Fighter 3 is free and has no lock marker, so one is forced on to give the hook something to
    // clear.
    Tile(3).Lock_item->SetActive(true);
    MenuView::economyHooks->shopOpened(3);
    EXPECT_FALSE(ShopHarness::Shown(Tile(3).Lock_item));
}

}  // namespace
}  // namespace aura
