// The history of views left behind: forward switches push, going back pops.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "support/log_capture.hpp"
#include "ui/view_manager.hpp"
#include "view_test_harness.hpp"

namespace aura {
namespace {

using view_testing::ViewHarness;
using History = std::vector<ViewIndex>;

// Runs sequences of view switches on a ViewHarness and compares the history left behind and the
// view shown with what is expected. The history is the static ViewManager::stackView: a forward
// switch pushes the view being left, while switching to the entry on top pops it. Each switch is
// settled before the next is asked for, so interrupted switches play no part here.
struct HistoryCase {
    const char* name;
    std::vector<std::function<void()>> switches;  ///< each runs to its end before the next
    History history;
    ViewIndex shown;
};

void To(ViewIndex index) { ViewManager::SwitchView(index); }

// BackEmptyWithView drops the older entries and keeps just the view being left: from Menu,
// SelectMode with Arcade shown, going back to the menu gives Arcade alone. In the popping case the
// history grows to Menu, SelectMode, and switching to SelectMode then takes it back to Menu.
TEST(ViewHistory, FollowsTheSwitchesOfTheScreens) {
    const HistoryCase cases[] = {
        {"menu, mode select and back leaves the mode select",
         {[] { To(ViewIndex::SelectModeView); }, [] { ViewManager::BackEmptyWithView(ViewIndex::MenuView); }},
         {ViewIndex::SelectModeView},
         ViewIndex::MenuView},
        {"credits opened over the menu and closed leave none",
         {[] { To(ViewIndex::CreditView); }, [] { ViewManager::SwitchPrevious(); }},
         {},
         ViewIndex::MenuView},
        {"forward switches push every view left",
         {[] { To(ViewIndex::SelectModeView); }, [] { To(ViewIndex::ArcadeView); }},
         {ViewIndex::MenuView, ViewIndex::SelectModeView},
         ViewIndex::ArcadeView},
        {"switching to the top entry pops it and pushes nothing",
         {[] { To(ViewIndex::SelectModeView); }, [] { To(ViewIndex::VersusView); },
          [] { To(ViewIndex::SelectModeView); }},
         {ViewIndex::MenuView},
         ViewIndex::SelectModeView},
        {"back from a fighter choice to the menu keeps one entry",
         {[] { To(ViewIndex::SelectModeView); }, [] { To(ViewIndex::ArcadeView); },
          [] { ViewManager::BackEmptyWithView(ViewIndex::MenuView); }},
         {ViewIndex::ArcadeView},
         ViewIndex::MenuView},
        {"switching to the view on screen pushes it",
         {[] { To(ViewIndex::MenuView); }},
         {ViewIndex::MenuView},
         ViewIndex::MenuView},
    };
    for (const HistoryCase& c : cases) {
        SCOPED_TRACE(c.name);
        ViewHarness views;
        // Lets the manager show the menu first; that start adds no entry to the history.
        views.Settle();
        for (const auto& step : c.switches) {
            step();
            // Without this the next switch would interrupt the running one and record a different
            // history.
            views.Settle();
        }
        EXPECT_EQ(views.History(), c.history);
        EXPECT_EQ(views.CurrentIndex(), c.shown);
    }
}

TEST(ViewHistory, SwitchPreviousWithAnEmptyHistoryIsRefused) {
    ViewHarness views;
    views.Settle();
    testing_support::LogCapture log;
    int callbacks = 0;
    // The callback is the second argument here, and a refused switch must not run it.
    ViewManager::SwitchPrevious(nullptr, [&] { ++callbacks; });
    views.Settle();
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "empty history"));
    EXPECT_EQ(views.CurrentIndex(), ViewIndex::MenuView);
    EXPECT_EQ(callbacks, 0);
}

TEST(ViewHistory, EachManagerStartsWithAnEmptyHistory) {
    ViewHarness views;
    // The stack is static and could hold entries from an earlier manager. They are planted after
    // the manager is created but before its first frame, so it is the start that has to clear
    // them.
    ViewManager::stackView = History{ViewIndex::ShopView, ViewIndex::CasinoView};
    views.Settle();
    EXPECT_TRUE(views.History().empty());
}

}  // namespace
}  // namespace aura
