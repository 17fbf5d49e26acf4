// The seasonal gift: its claim day, fixed on the first main-menu visit and kept in the save files, read
// back safely; and the dialog that counts down to it and then hands the fighter out once, for free.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "economy/noel_gift_dialog.hpp"
#include "gift_harness.hpp"
#include "save/save_game_manager.hpp"
#include "support/log_capture.hpp"
#include "support/temp_dir.hpp"

namespace aura {
namespace {

using gift_testing::GiftHarness;
using gift_testing::StartUtc;

// In seconds, the unit of both GetRemainTime and the clock's steps.
constexpr double kDay = NoelGiftManager::kWaitSeconds;

// Counted from the harness's fixed start, not from its current clock, so the result stays
// 2024-05-15 07:30 UTC even after a test has moved the time on.
std::string Tomorrow() { return NoelGiftManager::FormatClaimedDay(StartUtc().AddSeconds(kDay)); }

// Counts entries instead of asking whether one exists, so a fighter added twice shows up as 2.
int FighterEntries(const GiftHarness& h) {
    int count = 0;
    for (const std::string& name : *h.Record().unlockCharacter) {
        count += name == NoelGiftManager::sNoelGiftFighter ? 1 : 0;
    }
    return count;
}

// --- the claim day

TEST(GiftNoelDay, TheFirstMenuVisitFixesTheClaimDayAndTheSaveFilesKeepIt) {
    // Declared outside the block so that the directory outlives both harnesses.
    const testing_support::TempDir saves;
    {
        // The block's end destroys this engine before the next one opens the same directory, which
        // is what makes the second harness a restart.
        GiftHarness h(gift_testing::OnSaves(saves.Path()));
        EXPECT_EQ(NoelGiftManager::I().Data().ClaimedDay, Tomorrow());
        EXPECT_DOUBLE_EQ(NoelGiftManager::I().GetRemainTime(), kDay);
    }
    GiftHarness h(gift_testing::OnSaves(saves.Path()));
    // Later visits read the day back instead of moving it on.
    EXPECT_EQ(NoelGiftManager::I().Data().ClaimedDay, Tomorrow());
    // An hour must pass before the menu is visited again. If the visit fixed the day anew, it
    // would land an hour past Tomorrow() and the remaining time would be back at a full day
    // instead of 82800 seconds.
    h.clock->AdvanceSeconds(3600.0);
    // Leaving for the empty view and coming back makes the menu set itself up again; each switch
    // gets its own frames to settle.
    ViewManager::SwitchView(ViewIndex::EmptyView);
    h.Steps(gift_testing::kSettleFrames);
    ViewManager::SwitchView(ViewIndex::MenuView);
    h.Steps(gift_testing::kSettleFrames);
    EXPECT_EQ(NoelGiftManager::I().Data().ClaimedDay, Tomorrow());
    EXPECT_DOUBLE_EQ(NoelGiftManager::I().GetRemainTime(), kDay - 3600.0);
}

TEST(GiftNoelDay, ABlockThatIsNotReadableGivesALoggedErrorAndNoEarlyGift) {
    GiftHarness h;
    // Covers broken syntax, the wrong outer type, a missing member and a member of the wrong type.
    // Several blocks carry a date already past, so salvaging it from the damaged text would open
    // the gift at once.
    const std::vector<std::string> blocks = {
        "not json at all", "[\"2024-01-01T00:00:00Z\"]", "{}", "{\"ClaimedDay\": 5}", "{\"ClaimedDay\": null}",
        "{\"ClaimedDay\": \"2024-01-01T00:00:00Z\"", "\"2024-01-01T00:00:00Z\"",
    };
    for (const std::string& block : blocks) {
        SCOPED_TRACE(block);
        // A fresh capture for each block, so an error logged for an earlier one cannot satisfy
        // this round.
        testing_support::LogCapture log;
        NoelGiftManager::I().SetData(block);
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "noel_gift"));
        EXPECT_EQ(NoelGiftManager::I().Data().ClaimedDay, Tomorrow());
        EXPECT_DOUBLE_EQ(NoelGiftManager::I().GetRemainTime(), kDay);
    }
}

TEST(GiftNoelDay, TheBlockRoundTripsAndAnEmptyOrMissingDayStartsTheWait) {
    GiftHarness h;
    NoelGiftManager& gift = NoelGiftManager::I();
    gift.SetData(R"({"ClaimedDay":"2024-05-10T00:00:00Z"})");
    EXPECT_EQ(gift.GetData().dump(), R"({"ClaimedDay":"2024-05-10T00:00:00Z"})");
    // The stored day lies more than four days before the harness's start. The remaining time goes
    // below zero instead of stopping there, and the day is kept although it has passed.
    EXPECT_LT(gift.GetRemainTime(), 0.0);
    // Members the block does not know are no harm.
    gift.SetData(R"({"ClaimedDay":"2024-05-16T07:30:00Z","extra":1})");
    // 16 May 07:30 is exactly 48 hours after the start.
    EXPECT_DOUBLE_EQ(gift.GetRemainTime(), 2.0 * kDay);
    for (const char* fresh : {"", R"({"ClaimedDay":""})"}) {
        SCOPED_TRACE(fresh);
        testing_support::LogCapture log;
        gift.SetData(fresh);
        EXPECT_EQ(gift.Data().ClaimedDay, Tomorrow());
        // A wait that has not begun is a normal state, so unlike an unreadable block it must not
        // be reported as an error.
        EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
    }
}

TEST(GiftNoelDay, AClaimDayThatIsNotADateIsReplacedByTomorrow) {
    GiftHarness h;
    NoelGiftManager& gift = NoelGiftManager::I();
    // The last two have the right shape but name a day or an hour that does not exist, so matching
    // the pattern is not enough.
    for (const char* day : {"tomorrow", "15/05/2024 07:30", "2024-02-30T00:00:00Z", "2024-05-15T25:00:00Z"}) {
        SCOPED_TRACE(day);
        gift.SetData(std::string(R"({"ClaimedDay":")") + day + "\"}");
        // SetData is given well-formed JSON and runs before the capture starts, so the error found
        // below is one logged while the remaining time was worked out.
        testing_support::LogCapture log;
        EXPECT_DOUBLE_EQ(gift.GetRemainTime(), kDay);
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, day));
        EXPECT_EQ(gift.Data().ClaimedDay, Tomorrow());
    }
}

TEST(GiftNoelDay, TheClaimDayIsReadLeniently) {
    struct Case {
        const char* text;
        platform::DateTime utc;
    };
    const platform::DateTime morning(2024, 5, 15, 7, 30, 0, 0, platform::DateTimeKind::Utc);
    // The accepted forms allow surrounding blanks, a space for the T, a missing zone, an offset, a
    // fraction and a bare date. 09:30 at +02:00 is 07:30 UTC, and a bare date means midnight UTC.
    const Case cases[] = {
        {"2024-05-15T07:30:00Z", morning},
        {"  2024-05-15T07:30:00Z\n", morning},
        {"2024-05-15T07:30:00", morning},
        {"2024-05-15 07:30:00Z", morning},
        {"2024-05-15T09:30:00+02:00", morning},
        {"2024-05-15T07:30:00.5Z", morning.AddSeconds(0.5)},
        {"2024-05-15", platform::DateTime(2024, 5, 15, platform::DateTimeKind::Utc)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        platform::DateTime read;
        // Stops at a failed parse, since the comparisons below would otherwise look at a date that
        // was never read.
        ASSERT_TRUE(NoelGiftManager::ParseClaimedDay(c.text, read));
        EXPECT_EQ(read.Ticks(), c.utc.Ticks());
        // The kind is checked beside the ticks because a text without a zone has to come out as
        // UTC, not as local time.
        EXPECT_EQ(read.Kind(), platform::DateTimeKind::Utc);
    }
    platform::DateTime read;
    // Leniency ends at the digits: a one-digit month, missing seconds or another field order is
    // refused, not guessed at.
    for (const char* bad : {"", "   ", "2024-5-15", "2024-05-15T07:30", "05/15/2024 07:30:00"}) {
        EXPECT_FALSE(NoelGiftManager::ParseClaimedDay(bad, read)) << bad;
    }
}

// --- the dialog

class GiftNoelDialogTest : public ::testing::Test {
protected:
    // Gives null when the top dialog is of another type, which is why the tests assert on the
    // result before using it.
    NoelGiftDialog* Open() {
        DialogManager::Show(DialogIndex::NoelGiftDialog);
        h.Steps(1);
        return h.TopDialogAs<NoelGiftDialog>();
    }
    /// The clock at `seconds` before the claim moment (negative: after it).
    void Before(double seconds) { h.clock->SetUtcNow(StartUtc().AddSeconds(kDay - seconds)); }

    GiftHarness h;
};

TEST_F(GiftNoelDialogTest, BeforeTheDayItCountsDownWithOnlyOK) {
    // One second off the full day makes the first text 23:59:59 instead of 24:00:00.
    h.clock->AdvanceSeconds(1.0);
    NoelGiftDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(GiftHarness::Shown(dialog->OKButton));
    EXPECT_FALSE(GiftHarness::Shown(dialog->ClaimButton));
    EXPECT_TRUE(GiftHarness::Drawn(dialog->CooldownText));
    EXPECT_EQ(GiftHarness::TextOf(dialog->CooldownText), "Cooldown: 23:59:59");
    EXPECT_EQ(GiftHarness::TextOf(dialog->Message), NoelGiftDialog::kWaitingText);
    EXPECT_FALSE(GiftHarness::Shown(dialog->ReadyPlate));
    EXPECT_EQ(dialog->Figure->Body().empty(), false);

    // 3661 seconds are 1:01:01, and 23:59:59 less that is 22:58:58.
    h.clock->AdvanceSeconds(3661.0);
    // Moving the clock does not redraw anything by itself; a second's worth of frames lets the
    // running countdown read the new time.
    h.Steps(gift_testing::kFramesPerSecond);
    EXPECT_EQ(GiftHarness::TextOf(dialog->CooldownText), "Cooldown: 22:58:58");

    // A claim that gets past the hidden button hands nothing out early.
    dialog->OnClaim();
    EXPECT_EQ(FighterEntries(h), 0);
    EXPECT_TRUE(h.TapDialog("OKButton"));
    EXPECT_EQ(h.TopDialog(), nullptr);
}

TEST_F(GiftNoelDialogTest, WhenTheCountdownEndsTheClaimHandsTheFighterOutOnceForFree) {
    Before(2.0);
    NoelGiftDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(GiftHarness::TextOf(dialog->CooldownText), "Cooldown: 00:00:02");
    h.clock->AdvanceSeconds(2.0);
    // One frame more than a second, so the countdown's next tick falls inside the run and swaps
    // the buttons while the dialog stays open.
    h.Steps(gift_testing::kFramesPerSecond + 1);
    EXPECT_FALSE(GiftHarness::Shown(dialog->OKButton));
    EXPECT_TRUE(GiftHarness::Shown(dialog->ClaimButton));
    EXPECT_FALSE(GiftHarness::Drawn(dialog->CooldownText));
    EXPECT_EQ(GiftHarness::TextOf(dialog->Message), NoelGiftDialog::kOpenText);
    EXPECT_TRUE(GiftHarness::Shown(dialog->ReadyPlate));

    // Read just before the claim so that equal balances afterwards show the fighter cost nothing.
    const int zeni = h.Zeni();
    const int diamonds = h.Diamonds();
    EXPECT_TRUE(h.TapDialog("ClaimButton"));
    EXPECT_EQ(h.TopDialog(), nullptr);
    EXPECT_EQ(FighterEntries(h), 1);
    EXPECT_TRUE(NoelGiftManager::I().IsClaimedGift());
    EXPECT_EQ(h.Zeni(), zeni);
    EXPECT_EQ(h.Diamonds(), diamonds);
    // The unlock is saved with the record.
    EXPECT_NE(h.Storage().GetString(DataManager::kSaveKey).find(NoelGiftManager::sNoelGiftFighter), std::string::npos);
}

TEST_F(GiftNoelDialogTest, OnceTheDayHasPassedTheClaimShowsAtOnce) {
    // Half a second late is enough: the claim has to be there after Open()'s single frame, with no
    // countdown shown first.
    Before(-0.5);
    NoelGiftDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(GiftHarness::Shown(dialog->OKButton));
    EXPECT_TRUE(GiftHarness::Shown(dialog->ClaimButton));
    EXPECT_FALSE(GiftHarness::Drawn(dialog->CooldownText));
}

TEST_F(GiftNoelDialogTest, AFighterAlreadyOwnedIsNotHandedOutAgain) {
    // The day is well past, so only ownership can hold the claim back here; the owned state has to
    // win over the open one.
    Before(-kDay);
    DataManager::I()->UnlockNewCharacter(CurrencyType::ADS, 0, std::string(NoelGiftManager::sNoelGiftFighter));
    NoelGiftDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(GiftHarness::Shown(dialog->OKButton));
    EXPECT_FALSE(GiftHarness::Shown(dialog->ClaimButton));
    EXPECT_FALSE(GiftHarness::Drawn(dialog->CooldownText));
    EXPECT_EQ(GiftHarness::TextOf(dialog->Message), NoelGiftDialog::kOwnedText);
    EXPECT_FALSE(GiftHarness::Shown(dialog->ReadyPlate));
    // Calls the handler past the hidden button. The count staying at 1 shows that it checks
    // ownership itself.
    dialog->OnClaim();
    EXPECT_EQ(FighterEntries(h), 1);
}

TEST_F(GiftNoelDialogTest, ShownAgainItStartsOverFromTheClock) {
    // This first showing is still a full day early, so it leaves a waiting state and a countdown
    // for the second showing to get rid of.
    NoelGiftDialog* dialog = Open();
    ASSERT_TRUE(h.TapDialog("OKButton"));
    Before(-1.0);
    ASSERT_EQ(Open(), dialog);  // the pooled dialog comes back
    EXPECT_TRUE(GiftHarness::Shown(dialog->ClaimButton));
    // Two seconds of frames give a leftover countdown time to tick and do its damage before the
    // buttons are checked again.
    h.Steps(2 * gift_testing::kFramesPerSecond);
    // No countdown left running from the last showing puts the old state back.
    EXPECT_TRUE(GiftHarness::Shown(dialog->ClaimButton));
    EXPECT_FALSE(GiftHarness::Shown(dialog->OKButton));
}

TEST_F(GiftNoelDialogTest, AClaimDayFarAheadCountsDownWithoutOverflow) {
    // Set after the harness is up, because the first menu visit has already fixed a day of its
    // own. Nearly 8000 years come to far more seconds than an int holds.
    NoelGiftManager::I().SetData(R"({"ClaimedDay":"9999-12-31T23:59:59Z"})");
    NoelGiftDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(GiftHarness::Shown(dialog->OKButton));
    // The wait is capped at INT_MAX, 2147483647 seconds, which reads as 596523:14:07. A wrapped
    // value could turn negative and look like a day already past.
    EXPECT_EQ(GiftHarness::TextOf(dialog->CooldownText), "Cooldown: " + NoelGiftDialog::TimeToString(INT_MAX));
}

TEST(GiftNoelDialog, TheTimeReadsAsHoursMinutesAndSeconds) {
    struct Case {
        int seconds;
        const char* text;
    };
    // Hours never roll over into days, so 86400 is 24:00:00 and 400 hours take three digits. Each
    // part is padded to at least two digits: 3661 is 3600 + 60 + 1, or 01:01:01.
    for (const Case& c : {Case{86399, "23:59:59"}, Case{86400, "24:00:00"}, Case{5, "00:00:05"}, Case{3661, "01:01:01"},
                          Case{400 * 3600, "400:00:00"}}) {
        EXPECT_EQ(NoelGiftDialog::TimeToString(c.seconds), c.text);
    }
}

}  // namespace
}  // namespace aura
