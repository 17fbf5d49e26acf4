// The online gift: ready on the first start, then 30 zeni for every 15 minutes of unpaused play, counted
// across runs on the same save directory, claimed through the main menu's gift button and its pop-up.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/gift_online_icon.hpp"
#include "gift_harness.hpp"
#include "platform/headless/headless_backend.hpp"
#include "support/log_capture.hpp"
#include "support/temp_dir.hpp"
#include "support/test_engine.hpp"

namespace aura {
namespace {

using gift_testing::GiftHarness;
using gift_testing::GiftHarnessOptions;

// Taken from the manager, so the balance checks below follow its payout instead of repeating the
// number.
constexpr int kGift = GiftOnlineManager::kGiftZeni;

/// What the gift button shows, read as a player would.
struct ButtonState {
    bool marker = false;
    bool timeShown = false;
    bool readyShown = false;
    bool claimOpen = false;
    std::string animation;
};

ButtonState Read(const GiftOnlineController& gift) {
    // Filled by position, so the order has to match the fields of ButtonState. The first four are
    // all bool, and swapping two would still compile while checking the wrong part of the button.
    return {GiftHarness::Shown(gift.warningGift), GiftHarness::Drawn(gift.txtTime), GiftHarness::Drawn(gift.txtReady),
            gift.claimGiftOnline->interactable, gift.imggift->Current()};
}

// Uses EXPECT throughout, so one run reports each part of the button that failed to change over to
// the ready state.
void ExpectReady(const GiftOnlineController& gift) {
    const ButtonState state = Read(gift);
    EXPECT_TRUE(state.marker);
    EXPECT_FALSE(state.timeShown);
    EXPECT_TRUE(state.readyShown);
    EXPECT_TRUE(state.claimOpen);
    EXPECT_EQ(state.animation, GiftOnlineIcon::kReadyAnimation);
    EXPECT_EQ(GiftHarness::TextOf(gift.txtStatus), "Your gift is ready!");
}

// `time` is checked in two places: alone on the button, and inside the pop-up's status line, where
// "15:00" has to read "Next gift in 15:00".
void ExpectWaiting(const GiftOnlineController& gift, const std::string& time) {
    const ButtonState state = Read(gift);
    EXPECT_FALSE(state.marker);
    EXPECT_TRUE(state.timeShown);
    EXPECT_FALSE(state.readyShown);
    EXPECT_FALSE(state.claimOpen);
    EXPECT_EQ(state.animation, GiftOnlineIcon::kWaitingAnimation);
    EXPECT_EQ(GiftHarness::TextOf(gift.txtTime), time);
    EXPECT_EQ(GiftHarness::TextOf(gift.txtStatus), "Next gift in " + time);
}

/// Opens the pop-up from the menu's button and taps its claim button.
void ClaimThroughThePopUp(GiftHarness& h) {
    // A failed ASSERT leaves this helper but not the calling test, so callers still check the
    // balance or the button afterwards.
    ASSERT_TRUE(h.TapMenu("GiftButton"));
    ASSERT_TRUE(GiftHarness::Shown(h.Gift()->GiftOnline));
    EXPECT_TRUE(h.TapMenu("GiftOnline/claimGiftOnline"));
}

// --- the first start

TEST(GiftOnline, TheFirstGiftIsReadyAtOnceAndPaysThirtyZeni) {
    GiftHarness h;
    GiftOnlineController* gift = h.Gift();
    ASSERT_NE(gift, nullptr);
    ASSERT_NE(h.Manager(), nullptr);
    // The flag stays true until the first gift has been claimed. It makes the gift ready although
    // a full 900 s are still on the clock.
    EXPECT_TRUE(h.Manager()->checkFirtOpen);
    ExpectReady(*gift);
    // The first gift does not wait for a countdown: no time counts while it waits.
    h.Play(5.0);
    EXPECT_FLOAT_EQ(h.Manager()->totalTime, 900.0f);

    EXPECT_FALSE(GiftHarness::Shown(gift->GiftOnline));
    const int before = h.Zeni();
    ASSERT_TRUE(h.TapMenu("GiftButton"));
    EXPECT_TRUE(GiftHarness::Shown(gift->GiftOnline));
    EXPECT_EQ(GiftHarness::TextOf(gift->txtcoin), std::to_string(before));

    EXPECT_TRUE(h.TapMenu("GiftOnline/claimGiftOnline"));
    EXPECT_EQ(h.Zeni(), before + kGift);
    EXPECT_EQ(GiftHarness::TextOf(gift->txtcoin), std::to_string(before + kGift));
    ExpectWaiting(*gift, "15:00");
    // The claim itself stores both entries, without waiting for a pause or quit: 1 marks the first
    // gift as taken, and 900 is the whole new period in seconds.
    EXPECT_EQ(h.Storage().GetInt(GiftOnlineManager::kGiftOnlineKey, 0), 1);
    EXPECT_EQ(h.Storage().GetInt(GiftOnlineManager::kTimeOnlineKey, 0), 900);
    // The menu's balance catches up as well.
    h.Play(1.0);
    EXPECT_EQ(h.Menu()->zenie->text, std::to_string(before + kGift));
}

TEST(GiftOnline, TheClaimPaysOncePerPeriod) {
    GiftHarness h;
    ClaimThroughThePopUp(h);
    const int paid = h.Zeni();
    // The button no longer clicks, and a call that gets through anyway pays nothing either.
    EXPECT_TRUE(h.TapMenu("GiftOnline/claimGiftOnline"));
    h.Gift()->Claim();
    EXPECT_EQ(h.Zeni(), paid);
    // The countdown already runs after the claim. The tolerance leaves room for about three frames
    // of 1/30 s.
    EXPECT_NEAR(h.Manager()->totalTime, 900.0f, 0.1f);
}

TEST(GiftOnline, ThePopUpClosesAndStartsClosedOnEveryShowingOfTheMenu) {
    GiftHarness h;
    ASSERT_TRUE(h.TapMenu("GiftButton"));
    ASSERT_TRUE(h.TapMenu("GiftOnline/CloseButton"));
    EXPECT_FALSE(GiftHarness::Shown(h.Gift()->GiftOnline));

    // Opened again and left open, so that the next showing of the menu has an open pop-up to
    // reset.
    ASSERT_TRUE(h.TapMenu("GiftButton"));
    ViewManager::SwitchView(ViewIndex::EmptyView);
    h.Steps(gift_testing::kSettleFrames);
    ViewManager::SwitchView(ViewIndex::MenuView);
    h.Steps(gift_testing::kSettleFrames);
    // The controller is fetched anew after the view switch instead of keeping a pointer from
    // before it.
    ASSERT_NE(h.Gift(), nullptr);
    EXPECT_FALSE(GiftHarness::Shown(h.Gift()->GiftOnline));
}

// --- counting play time

TEST(GiftOnline, FifteenMinutesOfUnpausedPlayCountAcrossARestart) {
    // Declared outside the inner block because the directory has to outlive both runs that use it.
    const testing_support::TempDir saves;
    {
        // The first run lives in its own block, so its engine is gone before the second one opens
        // the same saves.
        GiftHarness h(gift_testing::OnSaves(saves.Path()));
        ClaimThroughThePopUp(h);
        ASSERT_EQ(h.Zeni(), kGift);
        // 900 - 299.5 leaves about 600.5 s. The half second keeps the display at 10:00 and the
        // stored whole seconds at 600, away from the edge between two values.
        h.Play(299.5, 10.0f);
        ExpectWaiting(*h.Gift(), "10:00");
        // A paused game counts nothing, however long it stays paused.
        const float left = h.Manager()->totalTime;
        h.engine->SetTimeScale(0.0f);
        // At 1/30 s a frame this is 20 s of frames, far more than the exact comparison below would
        // let pass if paused time counted.
        h.Steps(600);
        h.engine->SetTimeScale(1.0f);
        EXPECT_EQ(h.Manager()->totalTime, left);
        h.engine->SendApplicationQuit();
        // The fraction is cut off on writing, so about 600.5 s left becomes 600.
        EXPECT_EQ(h.Storage().GetInt(GiftOnlineManager::kTimeOnlineKey, 0), 600);
    }
    GiftHarness h(gift_testing::OnSaves(saves.Path()));
    ASSERT_NE(h.Manager(), nullptr);
    EXPECT_FALSE(h.Manager()->checkFirtOpen);
    EXPECT_EQ(h.Zeni(), kGift);
    // The new run counts on from the stored 600 s from its first frame.
    EXPECT_NEAR(h.Manager()->totalTime, 600.0f - gift_testing::kSettleFrames / 30.0f, 0.001f);
    // The settling frames have already taken the time just under 600 s, and the display rounds
    // down, hence 09:59 and not 10:00.
    ExpectWaiting(*h.Gift(), "09:59");

    // Playing 599 s leaves a fraction of a second. The display already reads 00:00 but the gift is
    // not ready, so the direct claim below must pay nothing.
    h.Play(599.0, 10.0f);
    ExpectWaiting(*h.Gift(), "00:00");
    h.Gift()->Claim();
    EXPECT_EQ(h.Zeni(), kGift);

    h.Play(2.0);
    ExpectReady(*h.Gift());
    // The countdown stops below 0 and waits for the claim.
    const float stopped = h.Manager()->totalTime;
    // Being below 0 is what marks the gift as ready, so the countdown has to step past 0 before it
    // stops.
    EXPECT_LT(stopped, 0.0f);
    h.Play(30.0);
    EXPECT_EQ(h.Manager()->totalTime, stopped);

    ClaimThroughThePopUp(h);
    // One gift comes from the first run, through the saved balance, and one from this run.
    EXPECT_EQ(h.Zeni(), 2 * kGift);
    ExpectWaiting(*h.Gift(), "15:00");
}

TEST(GiftOnline, PausingWritesTheWholeSecondsLeftAndResumingWritesNothing) {
    GiftHarness h;
    ClaimThroughThePopUp(h);
    GiftOnlineManager& manager = *h.Manager();
    // Set by hand to a value with a fraction: 300.7 must be stored as 300, cut off and not rounded
    // to 301.
    manager.totalTime = 300.7f;
    h.engine->SendApplicationPause(true);
    EXPECT_EQ(h.Storage().GetInt(GiftOnlineManager::kTimeOnlineKey, 0), 300);
    // Changed between pause and resume, so that a write on resume would show up as 200 in place of
    // 300.
    manager.totalTime = 200.2f;
    h.engine->SendApplicationPause(false);
    EXPECT_EQ(h.Storage().GetInt(GiftOnlineManager::kTimeOnlineKey, 0), 300);
    h.engine->SendApplicationQuit();
    EXPECT_EQ(h.Storage().GetInt(GiftOnlineManager::kTimeOnlineKey, 0), 200);
}

// --- the manager alone

/// A bare headless engine on the save directory `dataDir`.
std::unique_ptr<Engine> ManagerEngine(const std::filesystem::path& dataDir) {
    platform::EngineOptions options;
    options.backend = std::make_unique<platform::HeadlessBackend>();
    options.dataDir = dataDir;
    // The options own the backend through a unique_ptr, so they can be moved but not copied.
    return std::make_unique<Engine>(std::move(options));
}

// One set of stored entries and what the manager must make of it. With `hasTime` false the time
// entry is not written at all, which differs from storing 0.
struct StoredCase {
    const char* name;
    bool hasTime;
    int storedTime;
    int storedGift;
    float expectedTime;
    bool expectedFirst;
    bool expectedReady;
};

TEST(GiftOnlineManager, ReadsItsStoredEntriesSafely) {
    // The expected times lie between -1 and 900: 99999 comes back as 900 and -50000 as -1. A gift
    // is ready when the time is below 0 or the first gift is unclaimed, so the last case is ready
    // with 120 s left.
    const StoredCase cases[] = {
        {"a first start", false, 0, 0, 900.0f, true, true},
        {"a run part-way through a period", true, 450, 1, 450.0f, false, false},
        {"a gift left waiting at the last quit", true, -1, 1, -1.0f, false, true},
        {"an edited time beyond one period", true, 99999, 1, 900.0f, false, false},
        {"an edited time far below zero", true, -50000, 1, -1.0f, false, true},
        {"a first gift never claimed, time stored", true, 120, 0, 120.0f, true, true},
    };
    for (const StoredCase& c : cases) {
        SCOPED_TRACE(c.name);
        const testing_support::TempDir saves;
        {
            // One engine writes the entries and is destroyed before another reads them, so the
            // values have to pass through the save directory.
            auto engine = ManagerEngine(saves.Path());
            if (c.hasTime) engine->Storage().SetInt(GiftOnlineManager::kTimeOnlineKey, c.storedTime);
            engine->Storage().SetInt(GiftOnlineManager::kGiftOnlineKey, c.storedGift);
        }
        auto engine = ManagerEngine(saves.Path());
        GiftOnlineManager* manager =
            BuildGiftOnline(*engine, nullptr)->GetComponent<GiftOnlineManager>();
        // No frame has been stepped since the manager was built, so no time has been counted and
        // the comparison can be exact.
        EXPECT_EQ(manager->totalTime, c.expectedTime);
        EXPECT_EQ(manager->checkFirtOpen, c.expectedFirst);
        EXPECT_EQ(manager->IsReady(), c.expectedReady);
    }
}

TEST(GiftOnlineManager, TheFirstManagerStaysAcrossSceneLoadsAndASecondRemovesItself) {
    auto engine = testing_support::MakeHeadlessEngine();
    GameObject* first = BuildGiftOnline(*engine, nullptr);
    // An unclaimed first gift holds the countdown still. Marking it as claimed and reading the
    // entry again lets time run, which the last check of this test depends on.
    engine->Storage().SetInt(GiftOnlineManager::kGiftOnlineKey, 1);
    GiftOnlineManager* kept = first->GetComponent<GiftOnlineManager>();
    kept->CheckFirstOpen();
    engine->Step();

    const Ref<GameObject> second = BuildGiftOnline(*engine, nullptr);
    // The second manager must not take over the shared instance, not even before the next frame
    // removes its object.
    EXPECT_EQ(GiftOnlineManager::instance->Get(), kept);
    engine->Step();
    EXPECT_FALSE(second);

    engine->UnloadSceneObjects();
    ASSERT_EQ(GiftOnlineManager::instance->Get(), kept);
    const float before = kept->totalTime;
    // A further frame has to lower the time, which shows that the kept manager still updates after
    // the unload and does not merely exist.
    engine->Step();
    EXPECT_LT(kept->totalTime, before);
}

TEST(GiftOnlineController, WithoutAManagerTheButtonIsHiddenAndPaysNothing) {
    // Created before the harness, so that errors logged while the menu is being built are caught
    // too.
    testing_support::LogCapture log;
    GiftHarnessOptions options;
    options.withManager = false;
    GiftHarness h(options);
    GiftOnlineController* gift = h.Gift();
    ASSERT_NE(gift, nullptr);
    EXPECT_FALSE(GiftHarness::Shown(gift->giftButton));
    EXPECT_FALSE(h.TapMenu("GiftButton"));
    // Exactly one error: the message must not be repeated in the frames the harness runs.
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "no GiftOnlineManager"));
    const int before = h.Zeni();
    // Called directly, since the hidden button cannot be tapped. It has to cope with there being
    // no manager.
    gift->Claim();
    EXPECT_EQ(h.Zeni(), before);
}

TEST(GiftOnlineController, TheTimeReadsAsMinutesAndSeconds) {
    struct Case {
        int minutes;
        int seconds;
        const char* text;
    };
    // Both parts are padded to two digits, so 0 and 5 give 00:05. Minutes are not turned into
    // hours and may grow to three digits, as in 120:30.
    for (const Case& c : {Case{15, 0, "15:00"}, Case{0, 5, "00:05"}, Case{9, 59, "09:59"}, Case{120, 30, "120:30"}}) {
        EXPECT_EQ(GiftOnlineController::FormatTime(c.minutes, c.seconds), c.text);
    }
}

}  // namespace
}  // namespace aura
