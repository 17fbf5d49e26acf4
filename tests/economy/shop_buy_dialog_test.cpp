// The fighter offer opened from the fighter selection screens: what it offers for each kind of
// fighter, buying with zeni (with the refusal that leaves only the message), the trial, the two things a
// finished advert may do, and closing twice.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/buy_a_character_dialog.hpp"
#include "menus/arcade_view.hpp"
#include "menus/character_item.hpp"
#include "menus/versus_view.hpp"
#include "shop_harness.hpp"

namespace aura {
namespace {

using shop_testing::ShopHarness;

// Opens offers the way a player does, through a locked tile on a selection screen. Each test gets
// a harness of its own, so zeni, unlocks and trials do not carry over between tests.
class ShopBuyDialogTest : public ::testing::Test {
protected:
    /// The single-fighter choice in survival, the offer for `fighter` opened by a tap on its tile.
    BuyACharacterDialog* OfferFromArcade(int fighter) {
        // The mode is set before the screen opens. SURVIVAL uses the single-fighter screen, and
        // the offer opened from it reports ARCADE as its mode.
        h.Game().gameMode = GameMode::SURVIVAL;
        h.Open(ViewIndex::ArcadeView);
        return TapLocked(*h.CurrentAs<ArcadeView>(), fighter);
    }
    BuyACharacterDialog* OfferFromVersus(int fighter) {
        h.Game().gameMode = GameMode::VERSUS;
        h.Open(ViewIndex::VersusView);
        return TapLocked(*h.CurrentAs<VersusView>(), fighter);
    }
    // Returns null when no offer came up. ASSERT cannot be used in a function that returns a
    // value, so the failure is only recorded here and callers have to check the pointer before
    // using it.
    BuyACharacterDialog* TapLocked(FighterSelectView& screen, int fighter) {
        EXPECT_TRUE(h.TapTile(*screen.fighterListContent, Tile(screen, fighter).gameObject()));
        auto* offer = h.TopDialogAs<BuyACharacterDialog>();
        EXPECT_NE(offer, nullptr) << "no offer for fighter " << fighter;
        return offer;
    }
    // Tiles are found by fighter index, so the list must keep the fighters' order. An index out of
    // range throws instead of reading past the end.
    static CharacterItem& Tile(const FighterSelectView& screen, int fighter) {
        return *screen.fighterList.at(static_cast<std::size_t>(fighter)).Get();
    }
    static std::string Text(const Ref<platform::Text>& text) { return ShopHarness::TextOf(text); }

    ShopHarness h;
};

// One fighter and what its offer must show. `label` becomes part of the test's name, so it has to
// be unique and made of letters, digits and underscores.
struct OfferCase {
    const char* label;
    int fighter;
    /// Whether the single-fighter choice already has a fighter on trial.
    bool trialRunning;
    bool tryShown;
    bool buyShown;
    bool watchShown;
    const char* price;
    const char* info;
};

// Kept apart from the plain fixture, so that the parameter belongs to the offer table alone and
// the TEST_F cases below need none.
class ShopBuyDialogOfferTest : public ShopBuyDialogTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(ShopBuyDialogOfferTest, OffersWhatTheFighterAllows) {
    const OfferCase& c = GetParam();
    h.Game().gameMode = GameMode::SURVIVAL;
    h.Open(ViewIndex::ArcadeView);
    auto& arcade = *h.CurrentAs<ArcadeView>();
    // Has to happen between opening the screen and tapping the tile, which is why this test does
    // not use OfferFromArcade. The trial is on fighter 9 while the offer is for 4, so a trial of
    // another fighter counts too.
    if (c.trialRunning) arcade.TRIAL = 9;
    BuyACharacterDialog* offer = TapLocked(arcade, c.fighter);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->fIndex, c.fighter);
    EXPECT_EQ(offer->currentGameMode, GameMode::ARCADE);
    EXPECT_EQ(Text(offer->txt_Name), ShopHarness::Fighter(c.fighter).name);
    EXPECT_EQ(ShopHarness::Shown(offer->btn_Try), c.tryShown);
    EXPECT_EQ(ShopHarness::Shown(offer->btn_buy), c.buyShown);
    EXPECT_EQ(ShopHarness::Shown(offer->btn_Ads), c.watchShown);
    EXPECT_EQ(Text(offer->txt_Price), c.price);
    EXPECT_EQ(Text(offer->INFO_BUY), c.info);
    // An empty price means there is no zeni price to show, so the coin icon has to be hidden with
    // it.
    EXPECT_EQ(ShopHarness::Shown(offer->ICON_PRICE[0]), std::string(c.price) != "");
    // Searching backwards from position 0 can match just at the start, so this checks that the
    // text begins with the prefix.
    EXPECT_EQ(Text(offer->HP).rfind("HP : ", 0), 0u);
    EXPECT_EQ(Text(offer->KI).rfind("KI : ", 0), 0u);
    // A question mark would mean that the value had not been filled in.
    EXPECT_EQ(Text(offer->HP).find('?'), std::string::npos);
}

// In each case exactly one of try and buy is shown. Fighter 4 offers the trial until one is
// running, then the purchase, while 22 offers the purchase from the start. The advert button
// depends on the fighter instead and appears for 12 and 24 beside either of them. The info line
// goes with try or buy, except for 21, where price and info are both empty.
INSTANTIATE_TEST_SUITE_P(
    ShopBuyDialog, ShopBuyDialogOfferTest,
    ::testing::Values(
        OfferCase{"CoinFighterBelowTheTrialLimit", 4, false, true, false, false, "550",
                  "Watch a short video ads to trial this character"},
        OfferCase{"AdvertFighter", 12, false, true, false, true, "100",
                  "Watch a short video ads to trial this character"},
        OfferCase{"TrialAlreadyRunning", 4, true, false, true, false, "550", "Spend coin to unlock this character."},
        OfferCase{"AboveTheTrialLimit", 22, false, false, true, false, "1700", "Spend coin to unlock this character."},
        OfferCase{"AdvertFighterAboveTheTrialLimit", 24, false, false, true, true, "100",
                  "Spend coin to unlock this character."},
        OfferCase{"NoZeniPriceAboveTheTrialLimit", 21, false, false, true, false, "", ""}),
    [](const ::testing::TestParamInfo<OfferCase>& info) { return std::string(info.param.label); });

TEST_F(ShopBuyDialogTest, BuyingClosesTheOfferAndTheScreenCountsDown) {
    // Exactly the price of fighter 22, so the purchase has to succeed with nothing left over.
    h.Data().AddZeni(1700);
    BuyACharacterDialog* offer = OfferFromArcade(22);
    ASSERT_NE(offer, nullptr);
    auto& arcade = *h.CurrentAs<ArcadeView>();
    ASSERT_TRUE(h.TapDialog("btn_buy"));
    EXPECT_TRUE(h.IsUnlocked(22));
    EXPECT_EQ(h.Data().zeni(), 0);
    EXPECT_TRUE(h.DialogNames().empty());
    EXPECT_EQ(h.Record().lastHeroChoose, 22);
    EXPECT_EQ(arcade.currentIndex, 22);
    // The stored balance is already 0 here. The label runs behind it and has so far dropped by 40
    // from 1700, so the two must not be expected to agree straight after a purchase.
    EXPECT_EQ(Text(arcade.LBL_ZENIE), "1660") << "the count-down's second step";
    h.Steps(100);
    EXPECT_EQ(Text(arcade.LBL_ZENIE), "0");
    EXPECT_FALSE(ShopHarness::Shown(Tile(arcade, 22).Lock_item));
}

TEST_F(ShopBuyDialogTest, TooLittleZeniLeavesOnlyTheMessage) {
    // One zeni short of the price, the closest balance that must still be refused.
    h.Data().AddZeni(1699);
    ASSERT_NE(OfferFromArcade(22), nullptr);
    ASSERT_TRUE(h.TapDialog("btn_buy"));
    // Comparing the whole list shows two things at once: the message is up and the offer beneath
    // it has gone.
    EXPECT_EQ(h.DialogNames(), std::vector<std::string>{"MessageDialog"});
    EXPECT_EQ(h.TopMessage(), "You don't have enough resources to unlock!!");
    EXPECT_EQ(h.Data().zeni(), 1699);
    EXPECT_FALSE(h.IsUnlocked(22));
}

TEST_F(ShopBuyDialogTest, SecondCloseNeverHidesTheDialogBeneath) {
    h.Data().AddZeni(2000);
    h.Game().gameMode = GameMode::SURVIVAL;
    h.Open(ViewIndex::ArcadeView);
    auto note = std::make_shared<MessageDialogParams>();
    note->msg = "beneath";
    DialogManager::Show(DialogIndex::MessageDialog, note);
    // No tile is tapped in this test, so the fighter to offer has to be set before the dialog is
    // shown.
    ViewManager::Setlockchar(22);
    DialogManager::Show(DialogIndex::BuyACharacterDialog);
    ASSERT_NE(h.TopDialogAs<BuyACharacterDialog>(), nullptr);
    // Forgets the sounds played so far, so that the click found at the end comes from the buy
    // button.
    h.Hush();
    ASSERT_TRUE(h.TapDialog("btn_buy"));
    EXPECT_TRUE(h.IsUnlocked(22));
    // Buying takes the offer away. If the offer were hidden twice, the second call would take this
    // message as well and the list would be empty.
    EXPECT_EQ(h.DialogNames(), std::vector<std::string>{"MessageDialog"});
    EXPECT_EQ(h.TopMessage(), "beneath");
    EXPECT_TRUE(h.Playing(MenuSoundIndex::CLICK));
}

TEST_F(ShopBuyDialogTest, RepeatedBuyTapsChargeOnce) {
    h.Data().AddZeni(1000);
    ViewManager::Setlockchar(5);
    h.Game().gameMode = GameMode::SURVIVAL;
    h.Open(ViewIndex::ArcadeView);
    h.CurrentAs<ArcadeView>()->TRIAL = 3;  // the buy button shows at once
    DialogManager::Show(DialogIndex::BuyACharacterDialog);
    BuyACharacterDialog* offer = h.TopDialogAs<BuyACharacterDialog>();
    ASSERT_NE(offer, nullptr);
    // The results are ignored on purpose, because the first tap closes the offer and the later
    // ones may find no button.
    for (int tap = 0; tap < 3; ++tap) h.TapDialog("btn_buy");
    // The pointer is used after the offer has closed, so this test relies on closing a dialog
    // without destroying it.
    offer->OnPrice();  // a press that slipped in after the offer had gone
    // 1000 - 550 leaves 450, which is less than the price. A second purchase attempt would
    // therefore end in the refusal message and not in a lower balance, so the empty dialog list
    // below matters as much as this check.
    EXPECT_EQ(h.Data().zeni(), 450);
    EXPECT_EQ(h.UnlockEntries(5), 1);
    EXPECT_TRUE(h.DialogNames().empty());
}

TEST_F(ShopBuyDialogTest, TryPutsTheFighterOnTrialOnTheScreenOfItsMode) {
    BuyACharacterDialog* offer = OfferFromArcade(9);
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(h.TapDialog("btn_Try"));
    auto& arcade = *h.CurrentAs<ArcadeView>();
    EXPECT_EQ(arcade.TRIAL, 9);
    EXPECT_TRUE(arcade.bltry);
    EXPECT_EQ(arcade.currentIndex, 9);
    EXPECT_TRUE(h.DialogNames().empty());
    EXPECT_FALSE(h.IsUnlocked(9));

    // The same steps from versus. The offer's mode decides which screen receives the trial, and
    // there it is kept in `trial_temp` instead of `TRIAL`.
    offer = OfferFromVersus(7);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->currentGameMode, GameMode::VERSUS);
    ASSERT_TRUE(h.TapDialog("btn_Try"));
    EXPECT_EQ(h.CurrentAs<VersusView>()->trial_temp, 7);
}

TEST_F(ShopBuyDialogTest, AdvertStartsTheTrialWhenTheLayoutSaysSo) {
    BuyACharacterDialog* offer = OfferFromArcade(4);
    ASSERT_NE(offer, nullptr);
    // Overrides the value the offer came with. With 0 a finished advert starts the trial, while
    // kAdvertsUnlock makes it count towards the unlock.
    offer->setbtn = 0;
    h.WatchAdvert();
    EXPECT_EQ(h.CurrentAs<ArcadeView>()->TRIAL, 4);
    EXPECT_TRUE(h.DialogNames().empty());
}

TEST_F(ShopBuyDialogTest, AdvertStartsNoTrialForAFighterThatCannotBeTried) {
    BuyACharacterDialog* offer = OfferFromArcade(22);
    ASSERT_NE(offer, nullptr);
    offer->setbtn = 0;
    h.WatchAdvert();
    // Fighter 22 is above the trial limit, so the advert changes nothing: no trial is set and the
    // offer stays open for buying.
    EXPECT_EQ(h.CurrentAs<ArcadeView>()->TRIAL, 0);
    EXPECT_EQ(h.TopDialog(), offer);
}

TEST_F(ShopBuyDialogTest, TenthAdvertUnlocksTheAdvertFighterFromTheOffer) {
    BuyACharacterDialog* offer = OfferFromVersus(13);
    ASSERT_NE(offer, nullptr);
    // The counting below depends on this setting, so the test stops here if the offer opens with
    // another one.
    ASSERT_EQ(offer->setbtn, BuyACharacterDialog::kAdvertsUnlock);
    h.adverts->SetRewardedReady(true);
    for (int advert = 1; advert <= 9; ++advert) {
        ASSERT_TRUE(h.TapDialog("btn_Ads"));
        h.adverts->FinishRewarded();
        // The label is read after a further frame, once the finished advert has been dealt with.
        // The first advert must give "Watch 1/10".
        h.engine->Step();
        EXPECT_EQ(Text(offer->txt_Price), "Watch " + std::to_string(advert) + "/10");
    }
    // Once adverts have been counted, the price line shows progress and no longer zeni, so its
    // icon changes with it.
    EXPECT_TRUE(ShopHarness::Shown(offer->ICON_PRICE[2]));
    EXPECT_FALSE(ShopHarness::Shown(offer->ICON_PRICE[0]));
    // The tenth advert stays out of the loop because it unlocks the fighter and closes the offer,
    // leaving no progress text to compare.
    ASSERT_TRUE(h.TapDialog("btn_Ads"));
    h.adverts->FinishRewarded();
    h.engine->Step();
    EXPECT_TRUE(h.IsUnlocked(13));
    EXPECT_EQ(ViewManager::getAds_13(), 10);
    EXPECT_EQ(h.Record().lastHeroChoose, 13);
    EXPECT_TRUE(h.DialogNames().empty());
    // The player had no zeni at any point, so the unlock was paid for by adverts alone.
    EXPECT_EQ(h.Data().zeni(), 0);
    auto& versus = *h.CurrentAs<VersusView>();
    EXPECT_EQ(versus.currentIndex, 13);
    EXPECT_FALSE(ShopHarness::Shown(Tile(versus, 13).Lock_item));
}

TEST_F(ShopBuyDialogTest, CloseButtonHidesTheOfferWithAClick) {
    ASSERT_NE(OfferFromArcade(6), nullptr);
    // Clears the sound of the tile tap that opened the offer, so the click below belongs to the
    // close button.
    h.Hush();
    ASSERT_TRUE(h.TapDialog("CloseButton"));
    EXPECT_TRUE(h.DialogNames().empty());
    EXPECT_TRUE(h.Playing(MenuSoundIndex::CLICK));
    EXPECT_FALSE(h.IsUnlocked(6));
}

}  // namespace
}  // namespace aura
