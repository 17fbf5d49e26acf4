/*
 * Tests two advert services: one driven by hand through readiness and finish calls, and one that
 * runs a timed sponsor panel. In both, a show call succeeds only while nothing is on screen, and
 * only a finished rewarded advert calls the completion listeners. The sponsor panel moves on
 * through Update, and Draw turns its remaining time into a backdrop, a progress bar and a
 * countdown, which a recording renderer captures for checking.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "platform/system/sponsor_adverts.hpp"
#include "platform/system/test_adverts.hpp"
#include "support/recording_renderer.hpp"

namespace platform {
namespace {

using testing_support::RecordingRenderer;

// One frame at 30 frames per second, so 90 of them make the three seconds of a show.
constexpr double kFrame = 1.0 / 30.0;

TEST(SystemAdvertsTestServiceTest, ShowNeedsReadinessAndCountsEveryCall) {
    TestAdverts adverts;
    EXPECT_FALSE(adverts.ShowRewarded());
    EXPECT_FALSE(adverts.ShowInterstitial());
    EXPECT_FALSE(adverts.IsShowing());

    adverts.SetRewardedReady(true);
    adverts.SetInterstitialReady(true);
    EXPECT_TRUE(adverts.ShowRewarded());
    EXPECT_TRUE(adverts.IsShowing());
    EXPECT_FALSE(adverts.ShowRewarded());
    EXPECT_FALSE(adverts.ShowInterstitial());
    // Refused calls count too: rewarded was asked for once before it was ready, once with success
    // and once while showing, which makes 3. Interstitial was refused both times, which makes 2.
    EXPECT_EQ(adverts.RewardedShowCount(), 3);
    EXPECT_EQ(adverts.InterstitialShowCount(), 2);
}

TEST(SystemAdvertsTestServiceTest, FinishingEndsOnlyTheKindShowing) {
    TestAdverts adverts;
    int completed = 0;
    adverts.AddRewardedCompletedListener([&] { ++completed; });
    adverts.SetRewardedReady(true);
    adverts.SetInterstitialReady(true);

    ASSERT_TRUE(adverts.ShowInterstitial());
    // Finishing the kind that is not showing must neither close the current advert nor grant a
    // reward.
    adverts.FinishRewarded();
    EXPECT_TRUE(adverts.IsShowing());
    adverts.FinishInterstitial();
    EXPECT_FALSE(adverts.IsShowing());
    EXPECT_EQ(completed, 0);

    ASSERT_TRUE(adverts.ShowRewarded());
    adverts.FinishInterstitial();
    EXPECT_TRUE(adverts.IsShowing());
    adverts.FinishRewarded();
    // Nothing is showing any more, so this second call must not reward the player twice, and
    // completed stays at 1.
    adverts.FinishRewarded();
    EXPECT_FALSE(adverts.IsShowing());
    EXPECT_EQ(completed, 1);
}

class SystemAdvertListenersTest : public ::testing::Test {
protected:
    // Runs one rewarded advert from ready to finished, which calls the listeners once. Readiness
    // is set on each run, so the helper does not rely on it lasting from one show to the next.
    void Complete() {
        adverts.SetRewardedReady(true);
        ASSERT_TRUE(adverts.ShowRewarded());
        adverts.FinishRewarded();
    }

    TestAdverts adverts;
    std::vector<std::string> calls;
};

TEST_F(SystemAdvertListenersTest, CalledInOrderUntilRemoved) {
    const auto first = adverts.AddRewardedCompletedListener([this] { calls.push_back("first"); });
    adverts.AddRewardedCompletedListener([this] { calls.push_back("second"); });
    Complete();
    adverts.RemoveRewardedCompletedListener(first);
    // An id that was not handed out is ignored and leaves "second" registered.
    adverts.RemoveRewardedCompletedListener(12345);
    Complete();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "second"}));
}

TEST_F(SystemAdvertListenersTest, ChangesDuringACompletionApplyToTheNextOne) {
    AdvertService::ListenerId self = 0;
    AdvertService::ListenerId later = 0;
    // The ids are captured by reference because they get their values only after the listeners are
    // registered. Both locals outlive the two completions below.
    self = adverts.AddRewardedCompletedListener([this, &self, &later] {
        calls.push_back("self");
        // The advert already counts as closed when listeners run.
        EXPECT_FALSE(adverts.IsShowing());
        adverts.RemoveRewardedCompletedListener(self);
        adverts.RemoveRewardedCompletedListener(later);
        adverts.AddRewardedCompletedListener([this] { calls.push_back("added"); });
    });
    later = adverts.AddRewardedCompletedListener([this] { calls.push_back("later"); });
    Complete();
    // "later" still runs although "self" removed it a moment earlier, and "added" does not run
    // yet: a completion works through the listeners that were registered when it began.
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "later"}));
    Complete();
    // "self" removed itself in the first round, so "added" was registered only once and appears
    // once.
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "later", "added"}));
}

TEST(SystemAdvertsSponsorTest, RewardedCompletesAfterThreeSecondsOfFrames) {
    SponsorAdverts adverts;
    int completed = 0;
    adverts.AddRewardedCompletedListener([&] {
        EXPECT_FALSE(adverts.IsShowing());
        ++completed;
    });
    EXPECT_TRUE(adverts.IsRewardedReady());
    EXPECT_TRUE(adverts.IsInterstitialReady());
    ASSERT_TRUE(adverts.ShowRewarded());
    EXPECT_FALSE(adverts.ShowRewarded());
    EXPECT_FALSE(adverts.ShowInterstitial());
    EXPECT_DOUBLE_EQ(adverts.RemainingSeconds(), SponsorAdverts::kShowSeconds);

    // Runs 89 frames, about 2.97 seconds, so the advert is just short of its end. The next update
    // must finish it even though adding up 1/30 is inexact in binary.
    for (int frame = 1; frame < 90; ++frame) adverts.Update(kFrame);
    EXPECT_TRUE(adverts.IsShowing());
    EXPECT_EQ(completed, 0);
    adverts.Update(kFrame);
    EXPECT_FALSE(adverts.IsShowing());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(adverts.RemainingSeconds(), 0.0);
    // Time that passes with nothing showing must not complete the advert again.
    adverts.Update(10.0);
    EXPECT_EQ(completed, 1);
}

TEST(SystemAdvertsSponsorTest, InterstitialJustCloses) {
    SponsorAdverts adverts;
    int completed = 0;
    adverts.AddRewardedCompletedListener([&] { ++completed; });
    ASSERT_TRUE(adverts.ShowInterstitial());
    // A single step as long as the whole show is enough to close it.
    adverts.Update(SponsorAdverts::kShowSeconds);
    EXPECT_FALSE(adverts.IsShowing());
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(adverts.ShowRewarded());
}

TEST(SystemAdvertsSponsorTest, BadTimeStepsAreIgnored) {
    SponsorAdverts adverts;
    ASSERT_TRUE(adverts.ShowRewarded());
    // A negative step would lengthen the show, NaN would spoil the remaining time for good, and
    // infinity would end it at once. The full time must be left after all three.
    adverts.Update(-1.0);
    adverts.Update(std::numeric_limits<double>::quiet_NaN());
    adverts.Update(std::numeric_limits<double>::infinity());
    EXPECT_TRUE(adverts.IsShowing());
    EXPECT_DOUBLE_EQ(adverts.RemainingSeconds(), SponsorAdverts::kShowSeconds);
}

/// The bounds of one recorded draw call.
Rect BoundsOf(const RecordingRenderer::DrawCall& t) {
    // Starts from the first vertex, so the call must have at least one.
    float minX = t.vertices[0].position.x, maxX = minX, minY = t.vertices[0].position.y, maxY = minY;
    for (const Vertex& v : t.vertices) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// The parameter is the canvas width and the height stays at 720, so the layout is checked at two
// aspect ratios.
class SystemAdvertsSponsorDrawTest : public ::testing::TestWithParam<float> {
protected:
    bool AnyTextContains(const std::string& fragment) const {
        return std::any_of(renderer.texts.begin(), renderer.texts.end(),
                           [&](const auto& t) { return t.text.find(fragment) != std::string::npos; });
    }

    RecordingRenderer renderer{{GetParam(), 720.0f}};
    SponsorAdverts adverts;
};

TEST_P(SystemAdvertsSponsorDrawTest, PanelTitleBarAndCountdown) {
    // With no advert showing, Draw must leave the frame untouched.
    adverts.Draw(renderer);
    EXPECT_TRUE(renderer.draws.empty());
    EXPECT_TRUE(renderer.texts.empty());

    ASSERT_TRUE(adverts.ShowRewarded());
    adverts.Draw(renderer);
    ASSERT_FALSE(renderer.draws.empty());
    EXPECT_EQ(BoundsOf(renderer.draws.front()), (Rect{0.0f, 0.0f, GetParam(), 720.0f}));
    EXPECT_LT(renderer.draws.front().vertices[0].color.r, 0.2f);
    EXPECT_TRUE(AnyTextContains("A word from our sponsor"));
    // The leading space keeps the digit from matching the end of a longer number such as 13.
    EXPECT_TRUE(AnyTextContains(" 3"));
    EXPECT_EQ(renderer.draws.size(), 2u);  // panel and empty bar

    // Starts a new recording, so the counts and indexes below refer to this frame only.
    renderer.BeginFrame(Color::Black());
    adverts.Update(1.5);
    adverts.Draw(renderer);
    ASSERT_EQ(renderer.draws.size(), 3u);
    const Rect back = BoundsOf(renderer.draws[1]);
    const Rect fill = BoundsOf(renderer.draws[2]);
    // The bar is centred on the canvas, and its fill grows from the left edge.
    EXPECT_NEAR(back.x + back.w * 0.5f, GetParam() * 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(fill.x, back.x);
    // 1.5 of 3 seconds have passed, so the fill is half the bar. The 1.5 seconds left are shown as
    // 2, because the countdown rounds up.
    EXPECT_FLOAT_EQ(fill.w, back.w * 0.5f);
    EXPECT_TRUE(AnyTextContains(" 2"));

    renderer.BeginFrame(Color::Black());
    // Brings the elapsed time to 2.9 seconds. The remaining 0.1 still shows as 1, so the countdown
    // does not reach 0 while the panel is up.
    adverts.Update(1.4);
    adverts.Draw(renderer);
    EXPECT_TRUE(AnyTextContains(" 1"));
}

INSTANTIATE_TEST_SUITE_P(SystemCanvasWidths, SystemAdvertsSponsorDrawTest,
                         ::testing::Values(1280.0f, 1680.0f));

}  // namespace
}  // namespace platform
