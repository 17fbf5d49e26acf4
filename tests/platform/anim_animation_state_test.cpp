/*
 * Drives an animation state over a small arm rig and checks both the callbacks it sends and the
 * pose it gives the skeleton. Setting an animation sends nothing by itself: its start and events
 * go out during a later Update, in the order start, events, complete. The fixture's recorder
 * stamps each callback with the current frame, and the tests compare the whole list, so a wrong
 * order, frame or count shows up. Posing is a separate step from advancing time, and happens only
 * when the state is applied to a skeleton.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "anim_test_support.hpp"
#include "platform/anim/animation_state.hpp"
#include "platform/anim/skeleton.hpp"
#include "support/log_capture.hpp"

namespace platform {
namespace {

using Calls = std::vector<std::string>;
// The frame numbers expected below depend on this step: 6 frames are 0.2 s, 15 are the attack's
// 0.5 s and 30 are one 1 s pass of idle.
constexpr float kFrame = 1.0f / 30.0f;

/// The arm rig with a listener that writes every callback as "<frame> <kind> <track> <animation> [event]".
class AnimState : public ::testing::Test {
protected:
    void SetUp() override {
        rig = anim_test::LoadArmRig();
        // A fatal failure here keeps the test body from running, so no test goes on with a null
        // rig.
        ASSERT_TRUE(rig);
        skeleton = std::make_unique<Skeleton>(rig);
        state = std::make_unique<AnimationState>(rig);
        // Mixing is off, so each pose is the animation's own from its first frame. The crossfade
        // tests turn it on again for themselves.
        state->SetMixDuration(0.0f);
        state->AddListener(Recorder(""));
    }

    // The prefix tells two recorders apart in the same list. The callbacks capture the fixture,
    // which owns the state they are added to, so they do not outlive it.
    AnimationListener Recorder(std::string prefix) {
        return {[this, prefix](int track, std::string_view animation) { Record(prefix + "start", track, animation); },
                [this, prefix](int track, std::string_view animation) {
                    Record(prefix + "complete", track, animation);
                },
                [this, prefix](int track, std::string_view animation, std::string_view event, const EventPayload&) {
                    Record(prefix + "event", track, animation, event);
                }};
    }

    void Record(const std::string& kind, int track, std::string_view animation, std::string_view event = {}) {
        std::string line = std::to_string(frame) + " " + kind + " " + std::to_string(track) + " " +
                           std::string(animation);
        // Only event callbacks pass a name, so start and complete lines end with the animation.
        if (!event.empty()) line += " " + std::string(event);
        calls.push_back(line);
    }

    void Step(int frames, float dt = kFrame) {
        for (int i = 0; i < frames; ++i) {
            // Counted before the update, so the callbacks of the first update are written as frame
            // 1.
            ++frame;
            state->Update(dt);
        }
    }

    // Applies the state at its present time before each reading. The result refers into the
    // skeleton, so a later call can change the value behind it. A name the rig does not have gives
    // bone 0.
    const BonePose& Posed(const char* bone) {
        state->Apply(*skeleton);
        return skeleton->Local(skeleton->FindBone(bone).value_or(0));
    }

    std::shared_ptr<const RigData> rig;
    std::unique_ptr<Skeleton> skeleton;
    std::unique_ptr<AnimationState> state;
    int frame = 0;
    Calls calls;
};

// A time in the attack and the pose expected there. The three channels differ in how they pass
// between keys, so one row tests linear, stepped and eased motion together.
struct SampleCase {
    float time;
    float upperArmRotation;
    float forearmRotation;  ///< stepped keys
    float forearmX;         ///< set-up 10 plus an ease-in-out offset
};

class AnimStateSampling : public AnimState, public ::testing::WithParamInterface<SampleCase> {};

TEST_P(AnimStateSampling, AttackPoseAtTime) {
    const SampleCase& c = GetParam();
    ASSERT_TRUE(state->SetAnimation(0, "attack_1", false));
    // Goes to the sampled time in a single update. The pose depends only on the time reached, not
    // on the number of steps.
    state->Update(c.time);
    EXPECT_NEAR(Posed("upper_arm").rotation, c.upperArmRotation, 1e-3f);
    EXPECT_NEAR(Posed("forearm").rotation, c.forearmRotation, 1e-3f);
    EXPECT_NEAR(Posed("forearm").x, c.forearmX, 1e-3f);
    EXPECT_EQ(Posed("forearm").y, 0.0f) << "an unkeyed translate channel stays at set-up";
}

// The upper arm rises linearly to 90 at 0.2 s and falls back to 0 at 0.5 s, so 0.24 s gives 90 -
// 90 * 0.04 / 0.3 = 78. The forearm's offset is 2 * s * s * (3 - 2 * s) with s = time / 0.5: at
// 0.1 s, s is 0.2, which gives 0.208 and so x = 10.208.
INSTANTIATE_TEST_SUITE_P(Times, AnimStateSampling,
                         ::testing::Values(SampleCase{0.0f, 0, 0, 10},           // first keys
                                           SampleCase{0.1f, 45, 0, 10.208f},     // linear half way
                                           SampleCase{0.2f, 90, 0, 10.704f},     // on a key
                                           SampleCase{0.24f, 78, 0, 10.94f},     // stepped just before its key
                                           SampleCase{0.25f, 75, 45, 11},        // stepped on its key
                                           SampleCase{0.35f, 45, 45, 11.568f},   // past the last stepped key
                                           SampleCase{0.5f, 0, 45, 12}));        // the end

TEST_F(AnimState, LoopingScaleIsLinearAndRelativeToSetup) {
    ASSERT_TRUE(state->SetAnimation(0, "idle", true));
    state->Update(0.5f);
    // The horizontal scale grows by 1 per second from its set-up value of 1, so half a second
    // gives 1.5.
    EXPECT_NEAR(Posed("upper_arm").scaleX, 1.5f, 1e-5f);
    EXPECT_NEAR(Posed("upper_arm").scaleY, 0.75f, 1e-5f);
}

TEST_F(AnimState, TrackZeroPutsUnkeyedBonesInSetupPose) {
    // Both values are spoilt by hand first. The attack keys neither of them, so they can return to
    // 0 only if applying track 0 resets what it does not key.
    skeleton->Local(3).rotation = 77;
    skeleton->Local(2).y = 5;
    ASSERT_TRUE(state->SetAnimation(0, "attack_1", false));
    state->Update(0.1f);
    EXPECT_EQ(Posed("hand").rotation, 0.0f);
    EXPECT_EQ(Posed("forearm").y, 0.0f);
}

TEST_F(AnimState, HigherTrackOverridesOnlyWhatItKeys) {
    // The guard keys the hand but not the upper arm, so the upper arm must keep the 90 degrees
    // from track 0 while the hand takes its 30 from track 1.
    ASSERT_TRUE(state->SetAnimation(0, "attack_1", false));
    ASSERT_TRUE(state->SetAnimation(1, "guard", true));
    state->Update(0.2f);
    EXPECT_NEAR(Posed("upper_arm").rotation, 90.0f, 1e-3f);
    EXPECT_NEAR(Posed("hand").rotation, 30.0f, 1e-3f);
    EXPECT_EQ(state->CurrentAnimationName(1), "guard");
}

TEST_F(AnimState, EmptyStateLeavesTheSkeletonAlone) {
    // The opposite of the reset above: with no animation on any track, applying the state leaves a
    // value set by hand as it was.
    skeleton->Local(1).rotation = 12;
    state->Update(kFrame);
    EXPECT_EQ(Posed("upper_arm").rotation, 12.0f);
    EXPECT_EQ(state->CurrentAnimationName(0), "");
    EXPECT_TRUE(calls.empty());
}

TEST_F(AnimState, HitFiresOnTheSixthFrameAndTheAttackHoldsItsEnd) {
    ASSERT_TRUE(state->SetAnimation(0, "attack_1", false));
    // Runs five frames past the end. The attack completes once, at frame 15, stays current with
    // its time held at 0.5, and goes on posing its last keys.
    Step(20);
    EXPECT_EQ(calls, (Calls{"1 start 0 attack_1", "1 event 0 attack_1 Swing", "6 event 0 attack_1 Hit",
                            "15 complete 0 attack_1"}));
    EXPECT_EQ(state->CurrentAnimationName(0), "attack_1");
    EXPECT_DOUBLE_EQ(state->TrackTime(0), 0.5);
    EXPECT_NEAR(Posed("upper_arm").rotation, 0.0f, 1e-4f);
    EXPECT_NEAR(Posed("forearm").x, 12.0f, 1e-4f);
}

TEST_F(AnimState, OneUpdateOrdersStartThenEventsThenComplete) {
    ASSERT_TRUE(state->SetAnimation(0, "attack_1", false));
    // One step as long as the whole attack, so everything falls in frame 1 and only the order
    // within a single update is left to check.
    Step(1, 0.5f);
    EXPECT_EQ(calls, (Calls{"1 start 0 attack_1", "1 event 0 attack_1 Swing", "1 event 0 attack_1 Hit",
                            "1 complete 0 attack_1"}));
}

TEST_F(AnimState, PayloadsReachListeners) {
    std::vector<EventPayload> payloads;
    AnimationListener collect;
    collect.onEvent = [&](int, std::string_view, std::string_view, const EventPayload& p) { payloads.push_back(p); };
    state->AddListener(collect);
    ASSERT_TRUE(state->SetAnimation(0, "idle", true));
    // 0.6 s passes Inhale at 0 and Exhale at 0.5 but stops short of the loop's end, so exactly two
    // payloads arrive: an empty one and the number 0.25.
    Step(1, 0.6f);
    EXPECT_EQ(payloads, (std::vector<EventPayload>{std::monostate{}, 0.25f}));
}

TEST_F(AnimState, LoopCompletesEveryPassAndRepeatsItsEvents) {
    ASSERT_TRUE(state->SetAnimation(0, "idle", true));
    // Two full passes. At the end of a pass, complete comes before the new pass's Inhale, because
    // the event at time 0 belongs to the pass that is starting.
    Step(60);
    EXPECT_EQ(calls, (Calls{"1 start 0 idle", "1 event 0 idle Inhale", "15 event 0 idle Exhale", "30 complete 0 idle",
                            "30 event 0 idle Inhale", "45 event 0 idle Exhale", "60 complete 0 idle",
                            "60 event 0 idle Inhale"}));
}

TEST_F(AnimState, BigStepFiresEveryLoopCrossingInOrder) {
    ASSERT_TRUE(state->SetAnimation(0, "idle", true));
    // 2.6 s is two whole passes and 0.6 s of a third, which gives two completes but three Inhales
    // and three Exhales. The track time wraps, so it reads 0.6 and not 2.6.
    Step(1, 2.6f);
    EXPECT_EQ(calls, (Calls{"1 start 0 idle", "1 event 0 idle Inhale", "1 event 0 idle Exhale", "1 complete 0 idle",
                            "1 event 0 idle Inhale", "1 event 0 idle Exhale", "1 complete 0 idle",
                            "1 event 0 idle Inhale", "1 event 0 idle Exhale"}));
    EXPECT_NEAR(state->TrackTime(0), 0.6, 1e-6);
}

TEST_F(AnimState, TimeScaleStretchesTime) {
    state->SetTimeScale(0.5f);
    ASSERT_TRUE(state->SetAnimation(0, "attack_1", false));
    // Twelve frames at half speed advance the attack by 12 / 30 * 0.5 = 0.2 s, which is where Hit
    // lies.
    Step(12);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), "12 event 0 attack_1 Hit");
}

TEST_F(AnimState, FrozenTimeStartsButDoesNotAdvance) {
    state->SetTimeScale(0.0f);
    ASSERT_TRUE(state->SetAnimation(0, "attack_1", false));
    Step(3);
    // The start and the event at time 0 go out although no time passes, and only once over the
    // three updates. A zero step must not make the event at the present time fire again.
    EXPECT_EQ(calls, (Calls{"1 start 0 attack_1", "1 event 0 attack_1 Swing"}));
    EXPECT_EQ(state->TrackTime(0), 0.0);
    state->SetTimeScale(1.0f);
    Step(1, 0.2f);
    EXPECT_EQ(calls.back(), "4 event 0 attack_1 Hit");
}

TEST_F(AnimState, NegativeAndNanStepsCountAsZero) {
    ASSERT_TRUE(state->SetAnimation(0, "attack_1", false));
    Step(1, -1.0f);
    // A NaN added to the track time would spoil every later sum, so it has to be dropped before it
    // gets there.
    Step(1, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(state->TrackTime(0), 0.0);
}

TEST_F(AnimState, UnknownAnimationOrTrackChangesNothing) {
    ASSERT_TRUE(state->SetAnimation(0, "attack_1", false));
    Step(3);
    testing_support::LogCapture log;
    // A reference taken before the failing calls, which shows the messages they add afterwards.
    const std::vector<std::string>& errors = log.Messages(LogLevel::Error);
    EXPECT_FALSE(state->SetAnimation(0, "attack_9", true));
    // The track count is one past the last valid track. With four tracks the message reads "no
    // track 4".
    EXPECT_FALSE(state->SetAnimation(AnimationState::kTrackCount, "idle", true));
    EXPECT_FALSE(state->SetAnimation(-1, "idle", true));
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("rig 'arm'"), std::string::npos);
    EXPECT_NE(errors[0].find("'attack_9'"), std::string::npos);
    EXPECT_NE(errors[1].find("no track 4"), std::string::npos);
    EXPECT_EQ(state->CurrentAnimationName(0), "attack_1");
    Step(3);
    EXPECT_EQ(calls.back(), "6 event 0 attack_1 Hit") << "the attack went on without restarting";
    EXPECT_EQ(state->CurrentAnimationName(9), "");
}

TEST_F(AnimState, SameNameRestarts) {
    ASSERT_TRUE(state->SetAnimation(0, "attack_1", false));
    Step(3);
    // Setting the animation that is already playing is a restart, not a repeat without effect:
    // Swing at time 0 fires again, and the track time is one frame instead of four.
    ASSERT_TRUE(state->SetAnimation(0, "attack_1", false));
    Step(1);
    EXPECT_EQ(calls.back(), "4 event 0 attack_1 Swing");
    EXPECT_NEAR(state->TrackTime(0), kFrame, 1e-6);
}

TEST_F(AnimState, ClearedTrackGoesQuiet) {
    ASSERT_TRUE(state->SetAnimation(0, "attack_1", false));
    Step(2);
    // Cleared at frame 2, before Hit at frame 6. Neither Hit nor a complete follows, so a cleared
    // attack ends without any callback.
    state->ClearTracks();
    Step(20);
    EXPECT_EQ(state->CurrentAnimationName(0), "");
    EXPECT_EQ(calls.back(), "1 event 0 attack_1 Swing");
}

TEST_F(AnimState, AnimationSetInsideAnEventTakesOverAtTheNextUpdate) {
    AnimationListener switcher;
    switcher.onEvent = [&](int track, std::string_view, std::string_view event, const EventPayload&) {
        if (event == "Hit") state->SetAnimation(track, "idle", true);
    };
    // The switcher is added before the late recorder, so the animation has already been replaced
    // when the late one is told of Hit. It must still hear it.
    state->AddListener(switcher);
    state->AddListener(Recorder("late-"));
    ASSERT_TRUE(state->SetAnimation(0, "attack_1", false));
    Step(1, 0.5f);
    // The new name is reported at once, even though its start is not sent until the next update.
    EXPECT_EQ(state->CurrentAnimationName(0), "idle");
    Step(1);
    EXPECT_EQ(calls, (Calls{"1 start 0 attack_1", "1 late-start 0 attack_1", "1 event 0 attack_1 Swing",
                            "1 late-event 0 attack_1 Swing", "1 event 0 attack_1 Hit", "1 late-event 0 attack_1 Hit",
                            "2 start 0 idle", "2 late-start 0 idle", "2 event 0 idle Inhale",
                            "2 late-event 0 idle Inhale"}))
        << "every listener hears the Hit; the attack then sends no complete";
}

TEST_F(AnimState, CompleteListenerChainsTheNextAnimation) {
    AnimationListener chain;
    chain.onComplete = [&](int track, std::string_view animation) {
        // Set during the complete at frame 15, idle starts at frame 16 and from its own time 0, so
        // no callbacks of the two animations share an update.
        if (animation == "attack_1") state->SetAnimation(track, "idle", true);
    };
    state->AddListener(chain);
    ASSERT_TRUE(state->SetAnimation(0, "attack_1", false));
    Step(16);
    EXPECT_EQ(calls, (Calls{"1 start 0 attack_1", "1 event 0 attack_1 Swing", "6 event 0 attack_1 Hit",
                            "15 complete 0 attack_1", "16 start 0 idle", "16 event 0 idle Inhale"}));
}

TEST_F(AnimState, AnimationSetOnALaterTrackInsideACallbackAlsoWaits) {
    AnimationListener layer;
    layer.onStart = [&](int track, std::string_view) {
        // Track 1 is filled while track 0 is still being handled. The guard must not begin in that
        // same update, so its start is written as frame 2.
        if (track == 0) state->SetAnimation(1, "guard", false);
    };
    state->AddListener(layer);
    ASSERT_TRUE(state->SetAnimation(0, "idle", true));
    Step(1);
    EXPECT_EQ(calls, (Calls{"1 start 0 idle", "1 event 0 idle Inhale"}));
    Step(1);
    EXPECT_EQ(calls.back(), "2 start 1 guard");
}

TEST_F(AnimState, ListenersMayComeAndGoDuringCallbacks) {
    int selfRemovingCalls = 0;
    int addedCalls = 0;
    AnimationListener added;
    added.onEvent = [&](int, std::string_view, std::string_view, const EventPayload&) { ++addedCalls; };
    // Captured by reference, because the id is known only once AddListener has returned, after the
    // callback has been written.
    ListenerId self = 0;
    AnimationListener selfRemoving;
    selfRemoving.onEvent = [&](int, std::string_view, std::string_view, const EventPayload&) {
        ++selfRemovingCalls;
        state->RemoveListener(self);
        state->AddListener(added);
    };
    self = state->AddListener(selfRemoving);
    ASSERT_TRUE(state->SetAnimation(0, "attack_1", false));
    // Swing and Hit fall in the same update. The first listener hears Swing, removes itself and
    // adds the other, which then hears Hit, so each is called once.
    Step(1, 0.5f);
    EXPECT_EQ(selfRemovingCalls, 1);
    EXPECT_EQ(addedCalls, 1) << "added during Swing, it hears Hit but not Swing";
}

TEST_F(AnimState, CrossfadeBlendsFromTheFrozenPose) {
    state->SetMixDuration(0.1f);
    ASSERT_TRUE(state->SetAnimation(0, "attack_1", false));
    state->Update(0.2f);
    ASSERT_NEAR(Posed("upper_arm").rotation, 90.0f, 1e-3f);
    ASSERT_TRUE(state->SetAnimation(0, "idle", true));
    // Half of the 0.1 s mix. The attack no longer advances, so it gives 90 and the blend is (90 +
    // 0) / 2 = 45. Had it played on, it would have reached 75 by now.
    state->Update(0.05f);
    EXPECT_NEAR(Posed("upper_arm").rotation, 45.0f, 1e-3f) << "attack frozen at 90, idle at set-up 0";
    EXPECT_NEAR(Posed("upper_arm").scaleX, 1.025f, 1e-4f) << "idle's 1.05 blended with the attack's set-up 1";
    // The mix is complete, so nothing of the attack is left: the rotation is idle's 0 and the
    // scale its own 1.1.
    state->Update(0.05f);
    EXPECT_NEAR(Posed("upper_arm").rotation, 0.0f, 1e-3f);
    EXPECT_NEAR(Posed("upper_arm").scaleX, 1.1f, 1e-4f);
}

TEST(AnimStateMix, RotationsBlendTheShortWayRound) {
    // Two animations that each hold one bone at a fixed angle, so any other angle can come only
    // from the blend.
    const auto rig = RigData::Parse("turn", R"({"bones": [{"name": "b"}], "skins": [{"name": "s", "colors": {}}],
        "animations": [
          {"name": "left", "duration": 1, "timelines": [{"bone": "b", "rotate": [{"time": 0, "angle": 350}]}]},
          {"name": "right", "duration": 1, "timelines": [{"bone": "b", "rotate": [{"time": 0, "angle": 10}]}]}]})");
    ASSERT_TRUE(rig);
    // The skeleton and the state must be given the same rig object, since a state refuses to pose
    // a skeleton of another rig.
    const auto shared = std::make_shared<const RigData>(*rig);
    Skeleton skeleton(shared);
    AnimationState state(shared);
    state.SetMixDuration(0.2f);
    ASSERT_TRUE(state.SetAnimation(0, "left", true));
    state.Update(0.1f);
    ASSERT_TRUE(state.SetAnimation(0, "right", true));
    state.Update(0.1f);
    state.Apply(skeleton);
    // 350 and 10 are 20 degrees apart the short way, and half way between them is 360. A plain
    // average would give 180. The remainder treats 360 and 0 as the same angle.
    EXPECT_NEAR(std::remainder(skeleton.Local(0).rotation, 360.0f), 0.0f, 1e-3f);
}

TEST_F(AnimState, ApplyRefusesASkeletonOfAnotherRig) {
    const auto other = RigData::Parse("other", R"({"bones": [{"name": "b"}], "skins": [{"name": "s", "colors": {}}]})");
    ASSERT_TRUE(other);
    Skeleton stranger(std::make_shared<const RigData>(*other));
    // A value that neither set-up nor the attack would give, so finding it unchanged proves that
    // the refused skeleton was not touched, not even reset.
    stranger.Local(0).rotation = 5;
    ASSERT_TRUE(state->SetAnimation(0, "attack_1", false));
    testing_support::LogCapture log;
    const std::vector<std::string>& errors = log.Messages(LogLevel::Error);
    state->Apply(stranger);
    EXPECT_EQ(stranger.Local(0).rotation, 5.0f);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("'other'"), std::string::npos);
}

}  // namespace
}  // namespace platform
