/*
 * Checks what value a tween shows at each update and in which update it ends. Track records setter
 * calls in seen and counts completions, and RunToCompletion drives the manager until that count
 * rises. Between cases a test must clear both, since the fixture lives for the whole test. The
 * cases cover durations that float sums miss, delays, loops, early completion and the choice
 * between scaled and unscaled time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/tween/tween_manager.hpp"

namespace platform {
namespace {

// Not exact in float, so sums of it drift. Several tests depend on that.
constexpr float kFrame = 1.0f / 30.0f;

/// One float tween whose every setter call is recorded.
class TweenTimelineTest : public ::testing::Test {
protected:
    // Sets a linear ease in place of the default, so expected values are plain fractions of the
    // way from start to end.
    TweenHandle Track(float from, float to, float duration) {
        return tweens.To([from] { return from; }, [this](float v) { seen.push_back(v); }, to, duration)
            .SetEase(Ease::Linear)
            .OnComplete([this] { ++completions; });
    }

    /// Updates until the first completion; returns how many updates that took (or -1 past `limit`).
    int RunToCompletion(float dt, int limit = 10000) {
        // The completion count is not reset here. If it is already above zero, this returns 1
        // after a single update.
        for (int frame = 1; frame <= limit; ++frame) {
            tweens.Update(dt, dt);
            if (completions > 0) return frame;
        }
        return -1;
    }

    TweenManager tweens;
    std::vector<float> seen;
    int completions = 0;
};

struct DurationCase {
    float duration;
    float dt;
    int frames;
};

TEST_F(TweenTimelineTest, EndsInTheUpdateThatReachesItsDuration) {
    // Long tweens catch time summed in float; 0.3 s at 1/30 s and 0.5 s at 0.1 s are the classic off-by-one.
    const DurationCase cases[] = {
        {0.3f, kFrame, 9},       {0.1f, kFrame, 3},   {0.5f, 0.1f, 5},       {0.7f, 0.1f, 7},
        {1.0f, 1.0f / 60.0f, 60}, {0.25f, 0.05f, 5},  {10.0f, kFrame, 300},  {60.0f, kFrame, 1800},
    };
    for (const DurationCase& c : cases) {
        seen.clear();
        completions = 0;
        Track(0.0f, 1.0f, c.duration);
        EXPECT_EQ(RunToCompletion(c.dt), c.frames) << c.duration << " s at " << c.dt;
        // One setter call per update, with no extra call for the final value.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.frames));
        ASSERT_FALSE(seen.empty());
        // Exact, so the last call must hand over the end value itself and not a sum that comes
        // close.
        EXPECT_EQ(seen.back(), 1.0f);
        EXPECT_EQ(tweens.ActiveCount(), 0u);
    }
}

TEST_F(TweenTimelineTest, ValuesFollowTheDefaultOutQuadEase) {
    // Sets no ease, to test the default. At a quarter of the time OutQuad gives 1 - 0.75 * 0.75 =
    // 0.4375, which is 4.375 out of 10.
    tweens.To([] { return 0.0f; }, [this](float v) { seen.push_back(v); }, 10.0f, 1.0f);
    for (int i = 0; i < 4; ++i) tweens.Update(0.25f, 0.25f);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_FLOAT_EQ(seen[0], 4.375f);
    EXPECT_FLOAT_EQ(seen[1], 7.5f);
    EXPECT_FLOAT_EQ(seen[2], 9.375f);
    EXPECT_EQ(seen[3], 10.0f);
}

TEST_F(TweenTimelineTest, CustomCurveReplacesTheEaseAndOwnsItsEnd) {
    // Halfway the curve gives 0.125, which is 1 out of 8.
    Track(0.0f, 8.0f, 1.0f).SetEase([](float p) { return p * p * p; });
    for (int i = 0; i < 2; ++i) tweens.Update(0.5f, 0.5f);
    EXPECT_EQ(seen, (std::vector<float>{1.0f, 8.0f}));

    // A curve that comes back to 0 (a punch) ends where it started.
    seen.clear();
    // The curve gives 1 halfway and 0 at the end, so the value goes 2, 6, 2. The last value comes
    // from the curve and is not forced to the target of 6.
    Track(2.0f, 6.0f, 1.0f).SetEase([](float p) { return 4.0f * p * (1.0f - p); });
    for (int i = 0; i < 2; ++i) tweens.Update(0.5f, 0.5f);
    EXPECT_EQ(seen, (std::vector<float>{6.0f, 2.0f}));
}

TEST_F(TweenTimelineTest, DelayHoldsTheTweenThenStartsFromTheValueAtThatMoment) {
    float x = 0.0f;
    tweens.To([&x] { return x; }, [&](float v) { x = v; seen.push_back(v); }, 10.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetDelay(0.5f)
        .OnComplete([this] { ++completions; });
    tweens.Update(0.25f, 0.25f);
    EXPECT_TRUE(seen.empty());
    x = 4.0f;  // something else moved the value during the delay
    // This uses up the delay with no time to spare, so the tween starts at progress 0 and writes
    // back the 4 it has just read. The remaining 6 are covered in four steps of 1.5.
    tweens.Update(0.25f, 0.25f);
    EXPECT_EQ(seen, (std::vector<float>{4.0f}));
    EXPECT_EQ(RunToCompletion(0.25f), 4);
    EXPECT_EQ(seen, (std::vector<float>{4.0f, 5.5f, 7.0f, 8.5f, 10.0f}));
}

TEST_F(TweenTimelineTest, TimePastTheDelayCountsTowardsTheTween) {
    // The first step lasts 0.25 s and the delay takes 0.1 s of it. The other 0.15 s moves the
    // value to 1.5, so a delay does not round up to whole frames.
    Track(0.0f, 10.0f, 1.0f).SetDelay(0.1f);
    tweens.Update(0.25f, 0.25f);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FLOAT_EQ(seen[0], 1.5f);
}

TEST_F(TweenTimelineTest, DelayCountsOnceNotPerLoop) {
    Track(0.0f, 10.0f, 1.0f).SetDelay(0.5f).SetLoops(2, LoopType::Restart);
    // Two updates for the delay and four for each of two loops. A delay before every loop would
    // make it 12.
    EXPECT_EQ(RunToCompletion(0.25f), 2 + 8);
}

TEST_F(TweenTimelineTest, ZeroDurationSetsTheEndAndCompletesOnTheNextUpdate) {
    // Making the tween calls nothing, so the caller can still add callbacks or kill it before the
    // next update.
    const TweenHandle handle = Track(0.0f, 5.0f, 0.0f);
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(handle.IsActive());
    tweens.Update(0.0f, 0.0f);  // even with the game paused
    EXPECT_EQ(seen, (std::vector<float>{5.0f}));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(handle.IsActive());
}

TEST_F(TweenTimelineTest, NonsenseDurationsFromDataCountAsZero) {
    TweenSettings settings;
    settings.to[0] = 3.0f;
    // NaN fails every comparison, so a plain "duration <= 0" test would miss it and the tween
    // might never end. The negative delay must not act as a head start or a wait either.
    settings.duration = std::numeric_limits<double>::quiet_NaN();
    settings.delay = -1.0;
    settings.setter = [this](const TweenValues& v) { seen.push_back(v[0]); };
    tweens.Start(settings);
    tweens.Update(kFrame, kFrame);
    EXPECT_EQ(seen, (std::vector<float>{3.0f}));
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

struct LoopCase {
    const char* name;
    LoopType type;
    int loops;
    std::vector<float> frames;  // 0 -> 10 over 1 s, Linear, 0.25 s steps
    // The value left behind when the tween is completed early, after one 0.25 s step.
    float completedAfterOneFrame;
};

TEST_F(TweenTimelineTest, LoopsShowExactValuesAtEveryBoundary) {
    // An update that lands on a loop boundary shows the end of the finished loop, not the start of
    // the next: Restart shows 10 and then 2.5, without a 0. Incremental adds the full distance per
    // loop, so its third loop runs from 20 to 30.
    const LoopCase cases[] = {
        {"restart", LoopType::Restart, 2, {2.5f, 5, 7.5f, 10, 2.5f, 5, 7.5f, 10}, 10.0f},
        {"yoyo even", LoopType::Yoyo, 2, {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0}, 0.0f},
        {"yoyo odd", LoopType::Yoyo, 3, {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0, 2.5f, 5, 7.5f, 10}, 10.0f},
        {"incremental", LoopType::Incremental, 3, {2.5f, 5, 7.5f, 10, 12.5f, 15, 17.5f, 20, 22.5f, 25, 27.5f, 30},
         30.0f},
        {"zero loops counts as one", LoopType::Yoyo, 0, {2.5f, 5, 7.5f, 10}, 10.0f},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        seen.clear();
        completions = 0;
        Track(0.0f, 10.0f, 1.0f).SetLoops(c.loops, c.type);
        EXPECT_EQ(RunToCompletion(0.25f), static_cast<int>(c.frames.size()));
        EXPECT_EQ(seen, c.frames);

        // Completing early lands on the same final value.
        seen.clear();
        completions = 0;
        const TweenHandle handle = Track(0.0f, 10.0f, 1.0f).SetLoops(c.loops, c.type);
        tweens.Update(0.25f, 0.25f);
        tweens.Complete(handle);
        // Completing skips the remaining loops with a single setter call. For an even yoyo that
        // value is the start, 0, not the target.
        EXPECT_EQ(seen, (std::vector<float>{2.5f, c.completedAfterOneFrame}));
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTimelineTest, LoopBoundariesAreExactAtFrameSteps) {
    // Awkward values and a duration that float time does not hit exactly: boundaries must still be bit exact.
    Track(0.1f, 0.7f, 0.3f).SetEase(Ease::OutQuad).SetLoops(3, LoopType::Yoyo);
    EXPECT_EQ(RunToCompletion(kFrame), 27);
    ASSERT_EQ(seen.size(), 27u);
    EXPECT_EQ(seen[8], 0.7f);
    EXPECT_EQ(seen[17], 0.1f);
    EXPECT_EQ(seen[26], 0.7f);
    EXPECT_GT(seen[9], 0.1f);
    EXPECT_LT(seen[9], 0.7f);

    seen.clear();
    completions = 0;
    Track(0.1f, 0.7f, 0.3f).SetEase(Ease::OutQuad).SetLoops(2, LoopType::Restart);
    EXPECT_EQ(RunToCompletion(kFrame), 18);
    ASSERT_EQ(seen.size(), 18u);
    EXPECT_EQ(seen[8], 0.7f);
    EXPECT_LT(seen[9], seen[8]);  // jumped back to the start
    EXPECT_EQ(seen[17], 0.7f);
}

TEST_F(TweenTimelineTest, InfiniteLoopsRunUntilCompletedAtTheEndOfTheCurrentLoop) {
    const TweenHandle handle = Track(0.0f, 10.0f, 1.0f).SetLoops(-1, LoopType::Yoyo);
    // 1001 steps are 250 whole loops and a quarter of the next. Loop 250, counting from 0, is even
    // and runs forward, so the value is 2.5.
    for (int i = 0; i < 1001; ++i) tweens.Update(0.25f, 0.25f);
    EXPECT_TRUE(handle.IsActive());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(seen.back(), 2.5f);  // 250.25 s: an even, forward loop
    // Endless loops have no last value, so the end of the loop in progress is used. That is 10 in
    // a forward loop.
    tweens.Complete(handle);
    EXPECT_EQ(seen.back(), 10.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTimelineTest, CompletingBeforeTheStartReadsTheFromGetter) {
    float x = 3.0f;
    const TweenHandle handle =
        tweens.To([&x] { return x; }, [this](float v) { seen.push_back(v); }, 10.0f, 1.0f)
            .SetDelay(1.0f)
            .SetLoops(2, LoopType::Yoyo);
    tweens.Update(0.25f, 0.25f);
    // Still inside the delay, so the start value has not been read yet. Two yoyo loops end where
    // they began, and the getter must be called now to learn that this is 3.
    tweens.Complete(handle);
    EXPECT_EQ(seen, (std::vector<float>{3.0f}));
}

TEST_F(TweenTimelineTest, IndependentTweensUseUnscaledTime) {
    std::vector<float> menu;
    tweens.To([] { return 0.0f; }, [&menu](float v) { menu.push_back(v); }, 10.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    Track(0.0f, 10.0f, 1.0f);
    tweens.Update(0.0f, 0.5f);  // paused game
    tweens.Update(0.0f, 0.5f);
    EXPECT_EQ(menu, (std::vector<float>{5.0f, 10.0f}));
    // Zero elapsed time still calls the setter, which writes the start value again.
    EXPECT_EQ(seen, (std::vector<float>{0.0f, 0.0f}));
    EXPECT_EQ(tweens.ActiveCount(), 1u);

    tweens.Update(0.5f, 0.0f);  // scaled time moves the game tween on its own
    EXPECT_EQ(seen.back(), 5.0f);
}

}  // namespace
}  // namespace platform
