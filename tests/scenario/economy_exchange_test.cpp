// Exchanges in the whole game and the guards on every spend: the exchange shop, opened from the main
// menu, turns diamonds into zeni and sells boosters for zeni; what it pays is what the menu and the next
// run show. Every way the game offers to spend (the fighter shop, the fighter choice's unlock offer, the
// exchanges, the boosters, the lucky spin, the continue offer after a defeat) refuses a player who is one
// short and leaves every balance as it was.
#include <string>
#include <string_view>
#include <vector>

#include "battle/reborn.hpp"
#include "economy/buy_a_character_dialog.hpp"
#include "economy/buy_zeni_dialog.hpp"
#include "economy/casino_view.hpp"
#include "economy/iap_shop_view.hpp"
#include "economy/shop_controller.hpp"
#include "economy_fixture.hpp"
#include "menus/arcade_view.hpp"
#include "platform/ui/button.hpp"
#include "save/date_time_helper.hpp"

namespace economy_scenarios {
namespace {

using aura::IAPShopView;

class EconomyExchange : public EconomyGame {
protected:
    void SetUp() override {
        EconomyGame::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(CloseDailyReward());
    }
    bool OpenExchange() { return OpenFromMenu("IAPButton", ViewIndex::IAPShopView); }
    static IAPShopView* Exchange() { return ShownAs<IAPShopView>(); }
    static std::vector<bool> BoosterButtonsOpen() {
        std::vector<bool> open;
        for (const auto& button : Exchange()->BTNinBooter) open.push_back(button->IsInteractable());
        return open;
    }
};

TEST_F(EconomyExchange, ExactlyFortyDiamondsBuyAHundredZeniWhichTheMenuAndTheNextRunShow) {
    SetDiamonds(IAPShopView::kSmallDiamonds);
    ASSERT_TRUE(OpenExchange());
    ASSERT_TRUE(TapView("SmallExchange/BuyButton"));
    EXPECT_EQ(Now(), (Holdings{100, 0, {}}));
    auto* received = TopDialogAs<aura::BuyZeniDialog>();
    ASSERT_NE(received, nullptr) << "the exchange says what it paid";
    EXPECT_EQ(TextOf(received->LBL_ZENI), "x100");
    ASSERT_TRUE(TapDialog("OkButton"));
    Step(kRevealFrames);
    EXPECT_EQ(TextOf(aura::ShopController::shopController->Get()->zenie), "100");
    EXPECT_EQ(TextOf(Exchange()->txtDiamond), "0");

    ASSERT_TRUE(TapView("SmallExchange/BuyButton"));
    EXPECT_EQ(TopMessage(), IAPShopView::kNotEnough) << "no diamonds left for a second exchange";
    ASSERT_TRUE(TapDialog("OkButton"));
    ASSERT_TRUE(BackToMenu());
    EXPECT_EQ(TextOf(Menu()->zenie), "100");

    ASSERT_TRUE(Restart());
    EXPECT_EQ(Now(), (Holdings{100, 0, {}})) << "the exchange was saved";
}

TEST_F(EconomyExchange, NineteenZeniShutTheBoosterButtonsAndTwentyOpenThemForOneBooster) {
    SetZeni(19);
    ASSERT_TRUE(OpenExchange());
    ASSERT_TRUE(TapView("TabBoosters"));
    EXPECT_EQ(BoosterButtonsOpen(), std::vector<bool>(3, false));
    ASSERT_TRUE(BackToMenu());

    SetZeni(20);
    ASSERT_TRUE(OpenExchange());
    ASSERT_TRUE(TapView("TabBoosters"));
    EXPECT_EQ(BoosterButtonsOpen(), std::vector<bool>(3, true));
    ASSERT_TRUE(TapView("KiCard/BuyButton"));
    EXPECT_EQ(Now(), (Holdings{0, 0, {0, 0, 1}}));
    EXPECT_EQ(TextOf(Exchange()->txtBooter[2]), "1");
    EXPECT_EQ(BoosterButtonsOpen(), std::vector<bool>(3, false)) << "nothing left for a second";
    ASSERT_TRUE(TapView("KiCard/BuyButton"));
    EXPECT_EQ(Now(), (Holdings{0, 0, {0, 0, 1}}));
}

// --- every spend refuses a player one short

class EconomyGuard;

struct Attempt {
    const char* name;
    int zeni;
    int diamonds;
    /// The taps from the main menu up to the refused spend.
    bool (EconomyGuard::*taps)();
    /// The message the game answers with; empty for a spend whose control is simply shut.
    std::string_view message;
};

class EconomyGuard : public EconomyExchange {
public:
    bool BuyFighterFourInTheShop() { return OpenShop() && TapShopTile(4) && TapView("btn_buy"); }
    /// Fighter 22's offer, from a tap on its locked tile in the fighter choice.
    bool BuyFighter22FromTheOffer() {
        if (!ToSurvivalChoice()) return false;
        auto* choice = ShownAs<aura::ArcadeView>();
        if (!choice || !TapTile(*choice->fighterListContent, choice->fighterList.at(22)->gameObject())) return false;
        return TapDialog("btn_buy");
    }
    bool SmallExchange() { return OpenExchange() && TapView("SmallExchange/BuyButton"); }
    bool BuyPowerBooster() { return OpenExchange() && TapView("TabBoosters") && TapView("PowerCard/BuyButton"); }
    bool UsePowerBooster() { return ToTheBoosterOffer() && TapDialog("UsePower"); }
    /// The lucky spin, its free spin taken a minute ago: the free spin's button then spins for zeni.
    bool SpinForZeniThenDiamonds() {
        Data().saveData->lastFreeCasino = aura::DateTimeHelper::GetTimeNow().AddSeconds(-60.0);
        return OpenFromMenu("CasinoButton", ViewIndex::CasinoView) && TapView("FreeButton") &&
               TapView("DiamondButton");
    }
    /// A survival fight lost, then the continue offer's zeni button.
    bool ReviveForZeni() {
        MakeAiPassive();
        if (!ToTheBoosterOffer() || !Go() || !ToControl()) return false;
        Strike(*Player(), Player()->HP());
        return ToScreenAfterFight(ViewIndex::Reborn) && TapView("Btn_zeni");
    }

protected:
    /// Every dialog put away and back through the screens' back buttons to the main menu.
    bool Home() {
        while (TopDialog()) aura::DialogManager::Hide();
        for (int screen = 0; screen < 3 && Shown() != ViewIndex::MenuView; ++screen) {
            if (!TapView("BackButton") || !Settle()) return false;
        }
        return Shown() == ViewIndex::MenuView || Fail("no way home");
    }
};

/// One game plays the rows in turn, each from the main menu; the revive ends in the fight scene, so
/// it comes last.
const Attempt kAttempts[] = {
    {"FighterShopOneZeniShort", 549, 0, &EconomyGuard::BuyFighterFourInTheShop, aura::ShopView::kNotEnough},
    {"UnlockOfferOneZeniShort", 1699, 0, &EconomyGuard::BuyFighter22FromTheOffer,
     aura::BuyACharacterDialog::kNotEnough},
    {"ExchangeOneDiamondShort", 0, 39, &EconomyGuard::SmallExchange, IAPShopView::kNotEnough},
    {"BoosterOneZeniShort", 19, 0, &EconomyGuard::BuyPowerBooster, ""},
    {"BoosterOfferWithNoStock", 0, 0, &EconomyGuard::UsePowerBooster, ""},
    // The zeni spin's button is shut at 29; the diamond spin says why it will not turn.
    {"SpinOneShortOfEither", 29, 9, &EconomyGuard::SpinForZeniThenDiamonds, aura::CasinoView::kNotEnough},
    {"ReviveOneZeniShort", 14, 0, &EconomyGuard::ReviveForZeni, aura::reborn::kNotEnoughZeni},
};

TEST_F(EconomyGuard, EverySpendOneShortIsRefusedAndLeavesEveryBalanceAsItWas) {
    for (const Attempt& attempt : kAttempts) {
        SCOPED_TRACE(attempt.name);
        ASSERT_TRUE(Home());
        SetZeni(attempt.zeni);
        SetDiamonds(attempt.diamonds);
        const Holdings before = Now();
        const std::vector<std::string> owned = *Data().saveData->unlockCharacter;
        ASSERT_TRUE((this->*attempt.taps)());
        EXPECT_EQ(TopMessage(), attempt.message);
        Step(kRevealFrames);
        EXPECT_EQ(Now(), before);
        EXPECT_TRUE(Now().NoneBelowZero()) << Now();
        EXPECT_EQ(*Data().saveData->unlockCharacter, owned) << "nothing unlocked";
        EXPECT_EQ(aura::ViewManager::getQUESTS_4(), 0) << "no unlock counted";
    }
}

}  // namespace
}  // namespace economy_scenarios
