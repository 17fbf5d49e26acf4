// The booster offer over the real main menu, shown the way the fighter selection shows it before a
// fight; every use, go and back is a tap. What it leaves in storage is checked against what the
// fighters read.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "economy/booster_dialog.hpp"
#include "fighter/in_game_manager.hpp"
#include "fighter/npc_damage.hpp"
#include "fighter/player_control.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "support/log_capture.hpp"
#include "daily_screens_fixture.hpp"

namespace aura {
namespace {

using daily_testing::DailyScreens;

// Plays the booster offer as a player would and checks three views of each kind together: the
// stock and active flag in storage, the count in use in the save data, and what the dialog draws.
// A kind's position in the table below is its index everywhere: storage keys, save data slot and
// the dialog's arrays. Stock is written before the dialog is shown, then taps take a booster, give
// it back, go or leave. Later tests call the dialog's handlers directly to get past shut buttons,
// and count fight starts to check when adverts appear.
struct Kind {
    const char* name;
    const char* useButton;
    std::string_view stockKey;
    std::string_view flagKey;
};
// The flags as the fighters name them: the computer fighter's damage rule reads power, the player's
// fighter HP and KI.
const std::array<Kind, BoosterDialog::kKindCount> kKinds{{
    {"power", "UsePower", "boostPower", kBoostPowerKey},
    {"HP", "UseHp", "boostHp", PlayerControl::kBoostHpKey},
    {"KI", "UseKi", "boostKi", PlayerControl::kBoostKiKey},
}};

// Each test gets its own log capture and main menu. The log is declared before the screens, so it
// already records while the menu is built and still exists when the menu is torn down.
class BoosterDialogTest : public ::testing::Test {
protected:
    // The menu built by the fixture opens with the day's reward on offer. It is hidden here so
    // that the booster dialog is the only one open and OpenDialogs can fall to 0 when it closes.
    BoosterDialogTest() { DialogManager::Hide(); }

    // Returns null when the dialog on top is not a booster dialog, so callers assert on the result
    // before they use the helpers below, which read through Dialog() without a check.
    BoosterDialog* Show() {
        DialogManager::Show(DialogIndex::BoosterDialog);
        screens.Steps(2);
        return Dialog();
    }
    BoosterDialog* Dialog() const { return screens.Shown<BoosterDialog>(); }
    // With no booster dialog on top this answers false instead of reading through null, so a tap
    // after an unexpected close shows up as a failed assertion.
    bool Tap(std::string_view button) { return Dialog() && screens.Tap(Dialog()->gameObject(), button); }
    int Stock(int kind) { return screens.Storage().GetInt(kKinds[static_cast<std::size_t>(kind)].stockKey, 0); }
    void SetStock(int kind, int stock) {
        screens.Storage().SetInt(kKinds[static_cast<std::size_t>(kind)].stockKey, stock);
    }
    int Flag(int kind) { return screens.Storage().GetInt(kKinds[static_cast<std::size_t>(kind)].flagKey, 0); }
    // Reads the save data, not the key-value storage that Stock and Flag read. The two are kept
    // separately, so the tests check both after each step.
    int InUse(int kind) const {
        return BoosterChoice::TakenCount(*DataManager::I()->saveData, static_cast<BoosterSlot>(kind));
    }
    std::string StockText(int kind) const { return Dialog()->QUANTILY[static_cast<std::size_t>(kind)]->text; }
    std::string Label(int kind) const { return Dialog()->TxTBtn[static_cast<std::size_t>(kind)]->text; }
    bool Lit(int kind) const { return Dialog()->IconBooter[static_cast<std::size_t>(kind)]->interactable; }
    bool UseOpen(int kind) const { return Dialog()->Btn_Booter[static_cast<std::size_t>(kind)]->interactable; }

    testing_support::LogCapture log;
    DailyScreens screens;
};

TEST_F(BoosterDialogTest, UsingTakesOneFromTheStockAndPressingAgainGivesItBack) {
    for (int kind = 0; kind < BoosterDialog::kKindCount; ++kind) {
        SCOPED_TRACE(kKinds[static_cast<std::size_t>(kind)].name);
        SetStock(kind, 2);
        ASSERT_NE(Show(), nullptr);
        EXPECT_EQ(StockText(kind), "2");
        EXPECT_EQ(Label(kind), "USE");
        EXPECT_FALSE(Lit(kind));

        ASSERT_TRUE(Tap(kKinds[static_cast<std::size_t>(kind)].useButton));
        EXPECT_EQ(Stock(kind), 1);
        EXPECT_EQ(StockText(kind), "1");
        EXPECT_EQ(Label(kind), "USED");
        EXPECT_EQ(Flag(kind), 1);
        EXPECT_EQ(InUse(kind), 1);
        EXPECT_TRUE(Lit(kind));
        // Earlier passes used and returned their own kind, so this also shows that nothing of them
        // is still switched on.
        for (int other = 0; other < BoosterDialog::kKindCount; ++other) {
            if (other == kind) continue;
            EXPECT_EQ(Flag(other), 0) << "only the kind used is active";
        }

        ASSERT_TRUE(Tap(kKinds[static_cast<std::size_t>(kind)].useButton));
        EXPECT_EQ(Stock(kind), 2);
        EXPECT_EQ(StockText(kind), "2");
        EXPECT_EQ(Label(kind), "USE");
        EXPECT_EQ(Flag(kind), 0);
        EXPECT_EQ(InUse(kind), 0);
        EXPECT_FALSE(Lit(kind));
        // Leaves with nothing in use, so the next kind starts from a newly shown dialog.
        ASSERT_TRUE(Tap("BackButton"));
    }
}

TEST_F(BoosterDialogTest, GoWithAllThreeStartsTheFightWithEveryBoostTheFightersApply) {
    for (int kind = 0; kind < BoosterDialog::kKindCount; ++kind) SetStock(kind, 1);
    // Set by hand so that the check at the end can tell a cleared flag from one that was never
    // set.
    screens.match->BoostHp = true;
    ASSERT_NE(Show(), nullptr);
    for (const Kind& kind : kKinds) ASSERT_TRUE(Tap(kind.useButton)) << kind.name;
    ASSERT_TRUE(Tap("GoButton"));
    screens.Settle();

    EXPECT_EQ(screens.ShownView(), ViewIndex::PrepareFightView) << "the fight is on its way";
    EXPECT_EQ(screens.OpenDialogs(), 0);
    for (int kind = 0; kind < BoosterDialog::kKindCount; ++kind) {
        SCOPED_TRACE(kKinds[static_cast<std::size_t>(kind)].name);
        EXPECT_EQ(Stock(kind), 0) << "spent on this fight";
        EXPECT_EQ(InUse(kind), 1);
        EXPECT_EQ(Flag(kind), 1);
    }
    // The power flag raises a hit of 10 to 13. The same call gives 10 in the test below, where the
    // boosters were handed back.
    EXPECT_EQ(NpcDamageTaken(*screens.engine, 10), 13) << "the opponent takes the power boost";
    EXPECT_FALSE(screens.match->BoostHp) << "the match flow's own flags are cleared";
}

TEST_F(BoosterDialogTest, BackPutsTheBoostersInUseIntoTheStockAndSwitchesThemOff) {
    // Different stocks show that going back adds one to what is left and does not write a fixed
    // number: HP goes 1, 0, 1 and KI goes 3, 2, 3.
    SetStock(1, 1);
    SetStock(2, 3);
    ASSERT_NE(Show(), nullptr);
    ASSERT_TRUE(Tap("UseHp"));
    ASSERT_TRUE(Tap("UseKi"));
    ASSERT_TRUE(Tap("BackButton"));
    screens.Settle();

    EXPECT_EQ(screens.OpenDialogs(), 0);
    EXPECT_EQ(screens.ShownView(), ViewIndex::MenuView) << "no fight";
    EXPECT_EQ(Stock(1), 1);
    EXPECT_EQ(Stock(2), 3);
    for (int kind = 0; kind < BoosterDialog::kKindCount; ++kind) {
        EXPECT_EQ(InUse(kind), 0) << kind;
        EXPECT_EQ(Flag(kind), 0) << "a returned booster must not reach the next fight: " << kind;
    }
    EXPECT_EQ(NpcDamageTaken(*screens.engine, 10), 10);
}

TEST_F(BoosterDialogTest, NoStockEverDropsBelowZero) {
    SetStock(0, 0);
    SetStock(1, 1);
    ASSERT_NE(Show(), nullptr);
    EXPECT_FALSE(UseOpen(0)) << "nothing to use";
    EXPECT_TRUE(UseOpen(1));
    // The result is not checked, because the button is shut and only the state afterwards matters.
    // The direct call that follows skips the button, so the handler itself has to refuse an empty
    // stock.
    Tap("UsePower");
    Dialog()->BTNpower();
    EXPECT_EQ(Stock(0), 0);
    EXPECT_EQ(Flag(0), 0);
    EXPECT_EQ(InUse(0), 0);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "cannot be used"));

    ASSERT_TRUE(Tap("UseHp"));
    EXPECT_EQ(Stock(1), 0);
    EXPECT_TRUE(UseOpen(1)) << "a kind just used can still be given back";
    // BTN_GetBooter acts on the code in temp. Code 1 uses HP, which is already in use with a stock
    // of 0, so carrying it out would take the stock to -1.
    Dialog()->temp = 1;  // a second use of the same kind
    Dialog()->BTN_GetBooter();
    EXPECT_EQ(Stock(1), 0);
    EXPECT_EQ(InUse(1), 1);
    // Code 3 returns power, which was never taken. Carrying it out would create a booster and lift
    // the stock from 0 to 1.
    Dialog()->temp = 3;  // a return of a kind not in use
    Dialog()->BTN_GetBooter();
    EXPECT_EQ(Stock(0), 0);
    Dialog()->temp = 6;
    Dialog()->BTN_GetBooter();
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "No booster action 6"));
    // The HP booster was paid for when it was used. Going must not charge for it again, so the
    // stock stays at 0.
    ASSERT_TRUE(Tap("GoButton"));
    EXPECT_EQ(Stock(1), 0);
}

TEST_F(BoosterDialogTest, ShowingClearsWhatTheLastFightLeftWithoutRefundingIt) {
    SetStock(0, 2);
    // Sets up what a finished fight leaves behind: each kind flagged and counted as in use.
    // TakenCount gives access to the saved count itself, so it can be assigned here.
    for (int kind = 0; kind < BoosterDialog::kKindCount; ++kind) {
        screens.Storage().SetInt(kKinds[static_cast<std::size_t>(kind)].flagKey, 1);
        BoosterChoice::TakenCount(*DataManager::I()->saveData, static_cast<BoosterSlot>(kind)) = 1;
    }
    ASSERT_NE(Show(), nullptr);
    for (int kind = 0; kind < BoosterDialog::kKindCount; ++kind) {
        SCOPED_TRACE(kKinds[static_cast<std::size_t>(kind)].name);
        EXPECT_EQ(Flag(kind), 0);
        EXPECT_EQ(InUse(kind), 0);
        EXPECT_EQ(Label(kind), "USE");
        EXPECT_FALSE(Lit(kind));
    }
    // The power booster was spent on the last fight. Had the clearing gone the way of a return,
    // the stock would now be 3.
    EXPECT_EQ(Stock(0), 2);
    EXPECT_EQ(StockText(0), "2");
    EXPECT_EQ(BoosterDialog::boosterDialog->Get(), Dialog()) << "the first dialog takes the slot";
}

TEST_F(BoosterDialogTest, FightStartsPaceTheInterstitialAdverts) {
    screens.adverts->SetInterstitialReady(true);
    int expectedCount = 0;
    int shows = 0;
    for (int go = 1; go <= 12; ++go) {
        SCOPED_TRACE("go " + std::to_string(go));
        ASSERT_NE(Show(), nullptr);
        // The pointer is kept across the tap on go and last read before Settle lets the view
        // switch run through.
        BoosterDialog* dialog = Dialog();
        const int pacing = dialog->numbershowAds;
        EXPECT_EQ(pacing, expectedCount);
        ASSERT_TRUE(Tap("GoButton"));
        const int stored = screens.Storage().GetInt(InGameManager::kNumberAdsKey, 0);
        EXPECT_EQ(stored, pacing + 1);
        // A show count above the last one noted means that this go started an advert. It is
        // finished before the next go, and the new count becomes the mark to compare with.
        const bool advert = screens.adverts->InterstitialShowCount() > shows;
        if (advert) {
            EXPECT_GE(stored, BoosterDialog::kAdvertFrom) << "never before the fourth counted start";
            screens.adverts->FinishInterstitial();
            shows = screens.adverts->InterstitialShowCount();
        }
        // Without an advert the field ends two higher while storage holds the number between: from
        // 0, storage gets 1 and the field 2; from 2 they get 3 and 4. An advert puts the field
        // back to 0, which the next dialog must start from.
        expectedCount = advert ? 0 : pacing + 2;
        EXPECT_EQ(dialog->numbershowAds, expectedCount);
        screens.Settle();
    }
    // With no advert at all, goes 3 to 12 would store 5, 7 and so on up to 23, which makes the ten
    // chances. Each advert restarts the climb at 1 and 3, so the real number of chances is lower.
    EXPECT_GT(shows, 0) << "one chance in three per go, over ten chances";
    EXPECT_LT(shows, 10);
}

TEST_F(BoosterDialogTest, NoInterstitialShowsWhenNoneIsReady) {
    for (int go = 0; go < 6; ++go) {
        ASSERT_NE(Show(), nullptr);
        ASSERT_TRUE(Tap("GoButton"));
        screens.Settle();
    }
    EXPECT_EQ(screens.adverts->InterstitialShowCount(), 0);
    // The count keeps climbing by two per go when no advert can be shown: six goes end at 2 * 6 -
    // 1 = 11.
    EXPECT_EQ(screens.Storage().GetInt(InGameManager::kNumberAdsKey, 0), 11) << "1, 3, 5, 7, 9, 11";
}

}  // namespace
}  // namespace aura
