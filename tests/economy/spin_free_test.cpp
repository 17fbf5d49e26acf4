// The free spin on the engine clock (a hand-set clock here): free once 900 s have passed since the last
// free spin, 30 zeni before that; the countdown on the button ("Free on 14:59") runs down with the
// clock and gives way to the free label; the main menu's marker follows what the spin writes.
#include <gtest/gtest.h>

#include <string>

#include "menus/main_harness.hpp"
#include "menus/menu_view.hpp"
#include "spin_harness.hpp"

namespace aura {
namespace {

using spin_testing::SpinHarness;

// Places the last free spin at a chosen age, opens the screen, then moves the clock and reads
// which labels show, what the balance is and what time was stamped. OpenWith sets the balance and
// the age before opening, so the screen starts from them. Where a test needs a known prize it
// fixes the slot before tapping. The last test leaves this fixture for the full menu harness,
// because it has to travel between the main menu and the spin.
class SpinFreeTest : public ::testing::Test {
protected:
    /// The lucky spin opened with `zeni` in hand and the last free spin `ago` seconds back.
    CasinoView* OpenWith(int zeni, double ago) {
        // The age is in seconds, and a negative one puts the last free spin in the future.
        h.Data().AddZeni(zeni);
        h.LastFreeSpinAgo(ago);
        return h.OpenSpin();
    }
    static bool Active(const Ref<platform::Text>& text) { return text && text->gameObject().activeInHierarchy(); }
    static std::string Countdown(const CasinoView& view) { return SpinHarness::TextOf(view.FreeCooldownText); }

    SpinHarness h;
};

struct CooldownCase {
    double ago;
    bool free;
};

class SpinCooldownEdgeTest : public SpinFreeTest, public ::testing::WithParamInterface<CooldownCase> {};

TEST_P(SpinCooldownEdgeTest, TheSpinIsFreeFromTheNineHundredthSecond) {
    CasinoView* view = OpenWith(100, GetParam().ago);
    ASSERT_NE(view, nullptr);
    // Taken after the screen has opened, since opening can itself rewrite a stamp that lies in the
    // future.
    const platform::DateTime before = h.Record().lastFreeCasino;
    EXPECT_EQ(Active(view->FreeText), GetParam().free);
    EXPECT_EQ(Active(view->ZeniText), !GetParam().free);
    EXPECT_EQ(Active(view->FreeCooldownText), !GetParam().free);

    h.FixSlot(3);
    // Tap only starts the spin, so the balance below shows the cost without a prize: 100 - 30 = 70
    // for a zeni spin, 100 for a free one.
    ASSERT_TRUE(h.Tap("FreeButton"));
    EXPECT_EQ(h.Data().zeni(), GetParam().free ? 100 : 70);
    if (GetParam().free) {
        EXPECT_EQ(h.Record().lastFreeCasino, DateTimeHelper::GetTimeNow()) << "the free spin is stamped now";
    } else {
        EXPECT_EQ(h.Record().lastFreeCasino, before) << "a zeni spin leaves the stamp alone";
    }
    EXPECT_TRUE(Active(view->FreeCooldownText)) << "either way the free spin now cools down";
}

// 899.5 shows that the age is not rounded up to 900, and 900 itself is already free. 86400 is
// exactly one day, the same time of day as now, so the comparison has to count whole days too.
INSTANTIATE_TEST_SUITE_P(SpinAges, SpinCooldownEdgeTest,
                         ::testing::Values(CooldownCase{899.0, false}, CooldownCase{899.5, false},
                                           CooldownCase{900.0, true}, CooldownCase{86400.0, true}));

TEST_F(SpinFreeTest, AFreshPlayersFirstSpinIsFree) {
    CasinoView* view = h.OpenSpin();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Active(view->FreeText));
    EXPECT_TRUE(h.Interactable(view->FreeButton)) << "free even with no zeni at all";
    h.FixSlot(0);
    ASSERT_TRUE(h.SpinWith("FreeButton"));
    // Starting from nothing, the 10 are the prize alone, so the spin cost nothing.
    EXPECT_EQ(h.Data().zeni(), 10);
}

TEST_F(SpinFreeTest, TheCountdownRunsDownWithTheClockAndEndsOnTheFreeLabel) {
    // An age of 1000 s is past the cooldown, so the first tap is free and starts a full 900 s
    // wait.
    CasinoView* view = OpenWith(0, 1000);
    ASSERT_NE(view, nullptr);
    h.FixSlot(3);
    ASSERT_TRUE(h.Tap("FreeButton"));
    EXPECT_EQ(Countdown(*view), "Free on 15:00");
    EXPECT_TRUE(Active(view->ZeniText));
    EXPECT_FALSE(Active(view->FreeText));
    h.Wait(1);
    EXPECT_EQ(Countdown(*view), "Free on 14:59");
    h.Wait(60);
    EXPECT_EQ(Countdown(*view), "Free on 13:59");
    h.DismissMessage();
    EXPECT_FALSE(h.Interactable(view->FreeButton)) << "no zeni for a zeni spin";

    // 61 s have passed, so this jump makes 898 and the next Wait 899, leaving one second of the
    // 900.
    h.clock->AdvanceSeconds(837.0);
    h.Wait(1);
    EXPECT_EQ(Countdown(*view), "Free on 00:01") << "the last second left";
    EXPECT_TRUE(Active(view->FreeCooldownText));
    h.Wait(1);
    // One more frame after the 900th second, for the labels and the button to change over.
    h.engine->Step();
    EXPECT_TRUE(Active(view->FreeText));
    EXPECT_FALSE(Active(view->FreeCooldownText));
    EXPECT_FALSE(Active(view->ZeniText));
    EXPECT_TRUE(h.Interactable(view->FreeButton)) << "free again, with no zeni";
}

TEST_F(SpinFreeTest, TheCountdownPicksUpWhereTheClockIsWhenTheScreenOpens) {
    CasinoView* view = OpenWith(0, 300);
    ASSERT_NE(view, nullptr);
    // 900 - 300 = 600 s left.
    EXPECT_EQ(Countdown(*view), "Free on 10:00");
    // Time passing while the screen is away shows when it is back.
    h.Open(ViewIndex::MenuView);
    // The age becomes 300 + 421 = 721 s, which leaves 179 s, or 02:59.
    h.clock->AdvanceSeconds(421.0);
    view = h.OpenSpin();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Countdown(*view), "Free on 02:59");
}

TEST_F(SpinFreeTest, AClockTurnedBackNeverMakesTheWaitLongerThanTheCooldown) {
    // The last free spin lies a day ahead. Counted plainly, the wait would be 900 + 86400 s;
    // opening the screen restamps it to now, which caps the wait at 15:00.
    CasinoView* view = OpenWith(0, -86400.0);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Countdown(*view), "Free on 15:00");
    EXPECT_EQ(h.Record().lastFreeCasino, DateTimeHelper::GetTimeNow()) << "the cooldown starts again from now";
    h.clock->AdvanceSeconds(900.0);
    h.Wait(1);
    h.engine->Step();
    EXPECT_TRUE(Active(view->FreeText));
}

TEST(SpinMenuMarker, TheMainMenuMarkerFollowsTheFreeSpin) {
    menus_testing::MenuHarness menu;
    // The spin screens are registered on the menu's engine before CasinoButton is tapped, so that
    // the tap has a screen to open.
    RegisterSpinScreens(*menu.engine);
    menu.Settle();
    DialogManager::Hide();  // today's reward offer
    MenuView* main = menu.CurrentAs<MenuView>();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->OBJ_CASINO_NOTE->activeSelf()) << "a new player's first spin is free";

    ASSERT_TRUE(menu.Tap("CasinoButton"));
    menu.Settle();
    auto* view = menu.CurrentAs<CasinoView>();
    ASSERT_NE(view, nullptr);
    // Draws: the power boosters, which offer no advert.
    const int draws[] = {view->ArrSpin[0] + view->ArrSpin[1] + view->ArrSpin[2], 0, 12, 0};
    int next = 0;
    // Hands out the four prepared draws in order with no bounds check, so the single spin here
    // must not ask for a fifth. It refers to locals of this test and must not be called after they
    // are gone.
    view->drawSource = [&draws, &next](int, int) { return draws[next++]; };
    ASSERT_TRUE(menu.Tap("FreeButton"));
    // Runs the spin to its end, because OkButton belongs to the prize message that follows it.
    menu.Steps(spin_testing::kSpinFrames);
    ASSERT_TRUE(menu.TapDialog("OkButton"));
    ASSERT_TRUE(menu.Tap("BackButton"));
    menu.Settle();
    // Fetched again after coming back, rather than relying on the pointer from before the spin
    // opened.
    main = menu.CurrentAs<MenuView>();
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(main->OBJ_CASINO_NOTE->activeSelf()) << "the spin just taken";

    menu.Clock().AdvanceSeconds(900.0);
    // The marker is read again only after a visit to the spin screen and back; no free spin is
    // taken on this visit, so the elapsed 900 s alone bring it back.
    ASSERT_TRUE(menu.Tap("CasinoButton"));
    menu.Settle();
    ASSERT_TRUE(menu.Tap("BackButton"));
    menu.Settle();
    main = menu.CurrentAs<MenuView>();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->OBJ_CASINO_NOTE->activeSelf()) << "free again";
}

}  // namespace
}  // namespace aura
