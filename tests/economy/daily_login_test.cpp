// The small login bonus dialog, shown over the real main menu.
#include <gtest/gtest.h>

#include "economy/daily_login_dialog.hpp"
#include "support/log_capture.hpp"
#include "daily_screens_fixture.hpp"

namespace aura {
namespace {

TEST(DailyLoginTest, EveryShowingPaysFifteenZeniAndOkClosesIt) {
    testing_support::LogCapture log;
    daily_testing::DailyScreens screens;
    DialogManager::Hide();  // the day's reward offer
    for (int shown = 1; shown <= 2; ++shown) {
        DialogManager::Show(DialogIndex::DailyLoginDialog);
        auto* bonus = screens.Shown<DailyLoginDialog>();
        ASSERT_NE(bonus, nullptr);
        EXPECT_EQ(screens.Zeni(), shown * DailyLoginDialog::kBonusZeni);
        ASSERT_TRUE(screens.Tap(bonus->gameObject(), "OkButton"));
        EXPECT_EQ(screens.OpenDialogs(), 0);
    }
}

}  // namespace
}  // namespace aura
