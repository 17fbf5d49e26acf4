// Unlocking fighters in the whole game: the main menu's HEROES button opens the fighter shop, where a
// fighter is bought for zeni or won by watching adverts. What the shop unlocks and charges is kept by
// the player data across a restart and is what the fighter selection offers afterwards. (A purchase one
// zeni short is among the refused spends of economy_exchange_test.cpp.)
#include <string>
#include <vector>

#include "economy_fixture.hpp"
#include "menus/arcade_view.hpp"

namespace economy_scenarios {
namespace {

constexpr int kFighterFour = 4;
constexpr int kFighterFourPrice = 550;
constexpr int kAdvertFighter = 11;
constexpr int kAdvertsToUnlock = 10;

class EconomyShop : public EconomyGame {
protected:
    void SetUp() override {
        EconomyGame::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(CloseDailyReward());
    }

    static std::string ShopBalance() { return TextOf(Shop()->zenie); }
    static std::string LockText() { return TextOf(Shop()->Txt_Lock); }
    /// One rewarded advert asked for by the shop's watch button and watched to the end.
    bool WatchAdvertInTheShop() {
        if (!TapView("btn_Ads")) return false;
        if (!adverts->IsShowing()) return Fail("the watch button shows no advert");
        adverts->FinishRewarded();
        Step();
        return true;
    }
};

TEST_F(EconomyShop, TheWholePriceUnlocksFighterFourCountsTheLabelDownAndStaysBoughtAfterARestart) {
    SetZeni(kFighterFourPrice);
    ASSERT_TRUE(OpenShop());
    ASSERT_EQ(ShopBalance(), "550");
    ASSERT_TRUE(TapShopTile(kFighterFour));

    ASSERT_TRUE(PressView("btn_buy"));
    EXPECT_EQ(OpenDialogs(), 0) << "no message for a purchase that went through";
    EXPECT_TRUE(Owns(kFighterFour));
    EXPECT_EQ(Data().zeni(), 0);
    EXPECT_TRUE(Active(Shop()->Unlock));
    // The tap shows the first step at once; one step of 20 per frame follows down to 10, then the balance
    // itself.
    std::vector<std::string> shown{ShopBalance()};
    for (int frame = 0; frame < 40 && shown.back() != "0"; ++frame) {
        Step();
        shown.push_back(ShopBalance());
    }
    std::vector<std::string> expected;
    for (int value = 530; value >= 10; value -= 20) expected.push_back(std::to_string(value));
    expected.push_back("0");
    EXPECT_EQ(shown, expected);

    ASSERT_TRUE(BackToMenu());
    EXPECT_EQ(TextOf(Menu()->zenie), "0");
    ASSERT_TRUE(Restart());
    ASSERT_TRUE(CloseDailyReward());
    EXPECT_TRUE(Owns(kFighterFour)) << "the purchase was saved";
    EXPECT_EQ(Data().zeni(), 0) << "and its charge with it";

    // The fighter selection offers the bought fighter as the player's own.
    ASSERT_TRUE(ToSurvivalChoice());
    auto* selection = ShownAs<aura::ArcadeView>();
    ASSERT_NE(selection, nullptr);
    const aura::CharacterItem* tile = selection->fighterList.at(kFighterFour).Get();
    EXPECT_FALSE(Active(tile->Lock_item));
    ASSERT_TRUE(TapTile(*selection->fighterListContent, tile->gameObject()));
    EXPECT_EQ(Data().saveData->lastHeroChoose, kFighterFour) << "chosen, not offered for sale";
    EXPECT_EQ(OpenDialogs(), 0);
}

TEST_F(EconomyShop, TheTenthAdvertForFighterElevenUnlocksItWithTheCountKeptAcrossARestart) {
    ASSERT_TRUE(OpenShop());
    adverts->SetRewardedReady(true);
    ASSERT_TRUE(TapShopTile(kAdvertFighter));
    for (int advert = 1; advert <= 4; ++advert) {
        ASSERT_TRUE(WatchAdvertInTheShop());
        EXPECT_EQ(LockText(), "Watch " + std::to_string(advert) + "/10");
    }
    ASSERT_TRUE(BackToMenu());

    ASSERT_TRUE(Restart());
    ASSERT_TRUE(CloseDailyReward());
    ASSERT_TRUE(OpenShop());
    adverts->SetRewardedReady(true);
    ASSERT_TRUE(TapShopTile(kAdvertFighter));
    for (int advert = 5; advert < kAdvertsToUnlock; ++advert) {
        ASSERT_TRUE(WatchAdvertInTheShop());
        EXPECT_EQ(LockText(), "Watch " + std::to_string(advert) + "/10") << "the count goes on from the last run";
    }
    EXPECT_FALSE(Owns(kAdvertFighter));

    ASSERT_TRUE(WatchAdvertInTheShop());
    EXPECT_TRUE(Owns(kAdvertFighter)) << "the tenth advert";
    EXPECT_TRUE(Active(Shop()->Unlock));
    EXPECT_EQ(Data().saveData->lastHeroChoose, kAdvertFighter);
    EXPECT_EQ(Now(), Holdings{}) << "adverts charge nothing";
    EXPECT_EQ(aura::ViewManager::getQUESTS_4(), 1) << "an advert unlock counts for the unlock task";
}

}  // namespace
}  // namespace economy_scenarios
