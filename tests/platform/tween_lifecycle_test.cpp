/*
 * Pins down which callbacks a tween makes, in which order, and when it stops making them. Most
 * tests build tweens with Make, advance them with Step and compare the shared event log, often
 * clearing it first so that just the calls of interest remain. The harder cases change the manager
 * from inside a running callback: killing, replacing, starting or updating tweens in mid-pass. The
 * last ones count shared_ptr owners to show when captured state is released.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/tween/tween_manager.hpp"
#include "support/log_capture.hpp"

namespace platform {
namespace {

/// Tweens 0 -> 10 over 1 s (Linear, 0.25 s steps) that write every call they get into one shared event log.
class TweenLifecycleTest : public ::testing::Test {
protected:
    // The name is captured by value because the callbacks outlive this call. A test that sets
    // OnUpdate or OnComplete again replaces the logging callback set here, so that entry then
    // vanishes from the log unless the test writes it itself.
    TweenHandle Make(const std::string& name, float duration = 1.0f) {
        return tweens
            .To([] { return 0.0f; }, [this, name](float v) { events.push_back(name + ":set " + Format(v)); }, 10.0f,
                duration)
            .SetEase(Ease::Linear)
            .OnUpdate([this, name] { events.push_back(name + ":update"); })
            .OnComplete([this, name] { events.push_back(name + ":complete"); })
            .OnKill([this, name] { events.push_back(name + ":kill"); });
    }

    // Passes the same step as scaled and unscaled time, so either clock would give the same
    // result.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) tweens.Update(0.25f, 0.25f);
    }

    // Logs hundredths as an integer, so 2.5 becomes "250". The quarter steps of a 0 to 10 tween
    // are exact in float, so the truncation loses nothing.
    static std::string Format(float v) { return std::to_string(static_cast<int>(v * 100.0f)); }

    TweenManager tweens;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(TweenLifecycleTest, FinishingCallsCompletionOnceAfterTheFinalSetterCall) {
    const TweenHandle handle = Make("a", 0.5f);
    // Two steps finish the 0.5 s tween with values 5 and 10. The other two must add nothing to the
    // log.
    Step(4);
    EXPECT_EQ(events, (Events{"a:set 500", "a:update", "a:set 1000", "a:update", "a:complete", "a:kill"}));
    EXPECT_FALSE(handle.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenLifecycleTest, KillEndsWithOnlyTheKillCallbackUnlessAskedToComplete) {
    const TweenHandle plain = Make("a");
    const TweenHandle completed = Make("b");
    Step();
    events.clear();
    tweens.Kill(plain);
    // Completing through Kill jumps to the end value and reports completion before the kill, but
    // makes no update call. The plain kill above leaves the value where it was.
    completed.Kill(true);
    EXPECT_EQ(events, (Events{"a:kill", "b:set 1000", "b:complete", "b:kill"}));
    Step(8);
    EXPECT_EQ(events.size(), 4u);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenLifecycleTest, KillTargetEndsOnlyThatTargetsTweens) {
    Make("a").SetTarget(7);
    Make("b").SetTarget(8);
    Make("c").SetTarget(7);
    Step();
    events.clear();
    // The result is the number of tweens ended, here a and c. Asking again gives 0 because neither
    // is still registered.
    EXPECT_EQ(tweens.KillTarget(7, true), 2);
    EXPECT_EQ(events, (Events{"a:set 1000", "a:complete", "a:kill", "c:set 1000", "c:complete", "c:kill"}));
    EXPECT_EQ(tweens.KillTarget(7), 0);
    events.clear();
    Step();
    EXPECT_EQ(events, (Events{"b:set 500", "b:update"}));
}

TEST_F(TweenLifecycleTest, TweenKilledByAnEarlierOneInTheSamePassIsNotCalled) {
    TweenHandle later;
    // This replaces the logging update callback, hence no "a:update" below. It runs before b's
    // turn in the same pass, so b must be skipped although it was active when the pass began.
    Make("a").OnUpdate([&] { later.Kill(); });
    later = Make("b");
    Step();
    EXPECT_EQ(events, (Events{"a:set 250", "b:kill"}));
    Step();
    EXPECT_EQ(events.back(), "a:set 500");
}

TEST_F(TweenLifecycleTest, TweenKillingItselfFromItsSetterGetsNoFurtherCalls) {
    TweenHandle self;
    int kills = 0;
    // The handle is assigned after To returns, which works because the setter first runs in an
    // update. One step also reaches the 0.25 s duration, so update and completion would both be
    // due if the kill did not stop them.
    self = tweens.To([] { return 0.0f; }, [&](float) { self.Kill(); }, 1.0f, 0.25f)
               .OnUpdate([this] { events.push_back("update"); })
               .OnComplete([this] { events.push_back("complete"); })
               .OnKill([&] { ++kills; });
    Step(3);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(kills, 1);
}

TEST_F(TweenLifecycleTest, CallbackThatEndsItsTweenAndStartsAReplacementKeepsThemApart) {
    // The usual "restart this animation" callback: the replacement must not inherit the running callback.
    TweenHandle first;
    first = Make("a").OnUpdate([&] {
        events.push_back("a:update");
        // Killing frees the tween while its own callback is still running, and the tween started
        // next may take its place. That one sets no update callback, so a second "a:update" in the
        // log would mean it had inherited this one.
        first.Kill();
        tweens.To([] { return 0.0f; }, [this](float v) { events.push_back("b:set " + Format(v)); }, 10.0f, 1.0f)
            .SetEase(Ease::Linear);
    });
    Step();
    EXPECT_EQ(events, (Events{"a:set 250", "a:update", "a:kill"}));
    events.clear();
    Step();
    EXPECT_EQ(events, (Events{"b:set 250"}));
}

TEST_F(TweenLifecycleTest, KillTargetFromACallbackStopsTheRestOfThePass) {
    // Both victims come after a in the pass. They get their kill callback at once and no setter
    // call.
    Make("a").OnUpdate([this] { tweens.KillTarget(3); });
    Make("b").SetTarget(3);
    Make("c").SetTarget(3);
    Step();
    EXPECT_EQ(events, (Events{"a:set 250", "b:kill", "c:kill"}));
}

TEST_F(TweenLifecycleTest, TweenMadeInACallbackFirstAdvancesOnTheNextUpdate) {
    TweenHandle next;
    Make("a", 0.25f).OnComplete([&] {
        // Written by hand because this callback replaces the logging one from Make. The kill entry
        // still follows it, as that callback was left alone.
        events.push_back("a:complete");
        next = Make("b");
    });
    Step();
    EXPECT_EQ(events, (Events{"a:set 1000", "a:update", "a:complete", "a:kill"}));
    EXPECT_TRUE(next.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 1u);
    events.clear();
    Step();
    EXPECT_EQ(events, (Events{"b:set 250", "b:update"}));
}

TEST_F(TweenLifecycleTest, ChainsStartedFromCompletionReuseSlotsSafely) {
    // Each tween's completion starts the next; slots are recycled while callbacks run.
    int finished = 0;
    // The function captures itself by reference, so it must outlive the tweens that hold copies of
    // it. One tween is started below and 19 from here, which makes 20 completions.
    std::function<void()> chain = [&] {
        if (++finished < 20) tweens.To([] { return 0.0f; }, nullptr, 1.0f, 0.0f).OnComplete(chain);
    };
    tweens.To([] { return 0.0f; }, nullptr, 1.0f, 0.0f).OnComplete(chain);
    // A tween started in a callback waits for the next update, so the chain needs 20 updates. The
    // other five show that nothing is left over.
    for (int i = 0; i < 25; ++i) tweens.Update(0.25f, 0.25f);
    EXPECT_EQ(finished, 20);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenLifecycleTest, FailedLivenessCheckDropsTheTweenWithoutAnyCall) {
    bool alive = true;
    // The second argument is a liveness check for the target. Once it returns false the tween ends
    // without even its kill callback, since callbacks may refer to the dead target.
    const TweenHandle handle = Make("a").SetTarget(5, [&alive] { return alive; });
    Step();
    alive = false;
    events.clear();
    Step();
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(handle.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenLifecycleTest, DeadTargetGetsNoCallsFromKillOrComplete) {
    bool alive = true;
    const TweenHandle killed = Make("a").SetTarget(5, [&alive] { return alive; });
    const TweenHandle completed = Make("b").SetTarget(6, [&alive] { return alive; });
    Make("c").SetTarget(5, [&alive] { return alive; });
    Step();
    alive = false;
    events.clear();
    killed.Kill();
    tweens.Complete(completed);
    // Counts just c, because a was already ended through its handle. A tween with a dead target
    // still counts as ended, though none of its callbacks run.
    EXPECT_EQ(tweens.KillTarget(5, true), 1);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenLifecycleTest, TargetDyingDuringTheDelayNeverReadsTheGetter) {
    bool alive = true;
    int reads = 0;
    // The start value is read when the delay is over, not when the tween is made. One step leaves
    // 0.25 s of delay, so the target dies before the first read is due.
    tweens.To([&reads] { ++reads; return 0.0f; }, [](float) {}, 1.0f, 1.0f)
        .SetDelay(0.5f)
        .SetTarget(1, [&alive] { return alive; });
    Step();
    alive = false;
    Step(4);
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenLifecycleTest, StaleHandlesAreIgnoredEvenWhenTheirSlotIsReused) {
    const TweenHandle old = Make("a", 0.25f);
    Step();
    // The tween a has ended, so b may take over its slot. The old handle must not reach b through
    // it.
    const TweenHandle reused = Make("b");
    events.clear();
    old.Kill(true);
    tweens.Complete(old);
    // Any of these landing on b would show below: InExpo would change the values, endless loops
    // would prevent completion, and the callback would log "stale".
    old.SetEase(Ease::InExpo).SetLoops(-1).OnComplete([this] { events.push_back("stale"); });
    EXPECT_FALSE(old.IsActive());
    EXPECT_TRUE(events.empty());
    Step(4);
    EXPECT_EQ(events, (Events{"b:set 250", "b:update", "b:set 500", "b:update", "b:set 750", "b:update",
                              "b:set 1000", "b:update", "b:complete", "b:kill"}));
    EXPECT_FALSE(reused.IsActive());

    TweenManager other;
    // A handle belongs to the manager that made it. Another manager must ignore it even if it has
    // a tween in the same slot.
    const TweenHandle foreign = other.To([] { return 0.0f; }, nullptr, 1.0f, 1.0f);
    EXPECT_FALSE(tweens.IsActive(foreign));
    tweens.Kill(foreign);
    EXPECT_TRUE(other.IsActive(foreign));
    EXPECT_FALSE(TweenHandle().IsActive());
}

TEST_F(TweenLifecycleTest, CallbackMayReplaceItselfWhileRunning) {
    TweenHandle self;
    std::vector<std::string> labels;
    int second = 0;
    // The by-value capture puts the closure on the heap and is read after the replacement, so the sanitizer
    // sees a closure destroyed while it runs.
    const std::string label = "first callback";
    self = Make("a").OnUpdate([&, label] {
        self.OnUpdate([&] { ++second; });
        labels.push_back(label);
    });
    // The first step runs the original callback, which installs its replacement. The next two run
    // the replacement, hence one label and a count of 2.
    Step(3);
    EXPECT_EQ(labels, (std::vector<std::string>{label}));
    EXPECT_EQ(second, 2);
}

TEST_F(TweenLifecycleTest, UpdateFromInsideACallbackIsRefused) {
    testing_support::LogCapture log;
    // A nested update would advance a again and call its setter with 5. The log holds a single
    // setter entry because the inner call is turned away with an error.
    Make("a").OnUpdate([this] { tweens.Update(0.25f, 0.25f); });
    Step();
    EXPECT_EQ(events, (Events{"a:set 250"}));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Info), 0) << "the refusal is the only message";
}

TEST_F(TweenLifecycleTest, DestroyingTheManagerCallsNothingAndFreesCaptures) {
    auto token = std::make_shared<int>(0);
    {
        TweenManager local;
        local.To([token] { return 0.0f; }, nullptr, 1.0f, 1.0f).OnKill([this] { events.push_back("kill"); });
        local.Update(0.25f, 0.25f);
        // One owner is this test and the other is the getter's capture.
        EXPECT_EQ(token.use_count(), 2);
    }
    // Destruction is not a kill: the tween was still running, yet its kill callback stays silent.
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(token.use_count(), 1);
}

TEST_F(TweenLifecycleTest, EndedTweensReleaseTheirCaptures) {
    auto token = std::make_shared<int>(0);
    tweens.To([token] { return 0.0f; }, nullptr, 1.0f, 0.25f);
    tweens.To([token] { return 0.0f; }, nullptr, 1.0f, 1.0f).SetTarget(2);
    // The test and two getters each own the token. The first tween then ends by finishing and the
    // second by KillTarget, and both must drop their captures at once, not when the slot is next
    // used.
    EXPECT_EQ(token.use_count(), 3);
    Step();
    tweens.KillTarget(2);
    EXPECT_EQ(token.use_count(), 1);
}

}  // namespace
}  // namespace platform
