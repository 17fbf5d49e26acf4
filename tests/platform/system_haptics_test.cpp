/*
 * Checks how haptic requests become rumble calls on a backend. Each test compares two records: the
 * calls the fake backend received and the last command Haptics kept. The two part ways when there
 * is no gamepad, no backend or haptics are switched off: nothing is sent, but the command is still
 * kept, with delivered set to false.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "platform/system/haptics.hpp"
#include "support/fake_backend.hpp"

namespace platform {
namespace {

using testing_support::FakeBackend;
using Request = HapticCommand::Request;

class SystemHapticsTest : public ::testing::Test {
protected:
    // Must stay above haptics: members are built in this order and destroyed in reverse, so the
    // pointer haptics takes is valid throughout.
    FakeBackend backend;
    Haptics haptics{&backend};
};

TEST_F(SystemHapticsTest, EveryPulseIsAShortRumbleOfItsOwn) {
    const HapticType types[] = {HapticType::Selection,    HapticType::Success,     HapticType::Warning,
                                HapticType::Failure,      HapticType::LightImpact, HapticType::MediumImpact,
                                HapticType::HeavyImpact,  HapticType::RigidImpact, HapticType::SoftImpact};
    // A set drops duplicates, so two types with the same strengths and length would leave fewer
    // than 9 entries at the end.
    std::set<std::tuple<float, float, int>> shapes;
    for (HapticType type : types) {
        SCOPED_TRACE(static_cast<int>(type));
        backend.rumbles.clear();
        haptics.Pulse(type);
        // An assertion that ends the test, because reading element 0 of an empty list below would
        // be undefined.
        ASSERT_EQ(backend.rumbles.size(), 1u);
        const auto& rumble = backend.rumbles[0];
        EXPECT_GT(rumble.milliseconds, 0);
        EXPECT_LE(rumble.milliseconds, 150);
        EXPECT_GE(rumble.low, 0.0f);
        EXPECT_LE(rumble.low, 1.0f);
        EXPECT_GE(rumble.high, 0.0f);
        EXPECT_LE(rumble.high, 1.0f);
        EXPECT_GT(rumble.low + rumble.high, 0.0f);

        const HapticCommand& last = haptics.LastCommand();
        EXPECT_EQ(last.request, Request::Pulse);
        EXPECT_EQ(last.pulse, type);
        EXPECT_TRUE(last.delivered);
        EXPECT_EQ(last.lowFrequency, rumble.low);
        EXPECT_EQ(last.highFrequency, rumble.high);
        EXPECT_EQ(last.milliseconds, rumble.milliseconds);
        shapes.emplace(rumble.low, rumble.high, rumble.milliseconds);
    }
    // A player can tell the pulses apart.
    EXPECT_EQ(shapes.size(), std::size(types));
}

TEST_F(SystemHapticsTest, VibrationLastsItsLengthAtItsAmplitude) {
    // Amplitude is limited to 1..255 and divided by 255: 128 gives about 0.502, 999 gives 1.0, and
    // 0 is raised to 1/255 instead of becoming silent.
    const struct {
        int amplitude;
        float strength;
    } cases[] = {{255, 1.0f}, {128, 128.0f / 255.0f}, {1, 1.0f / 255.0f}, {0, 1.0f / 255.0f}, {999, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amplitude);
        backend.rumbles.clear();
        haptics.Vibrate(750, c.amplitude);
        ASSERT_EQ(backend.rumbles.size(), 1u);
        EXPECT_EQ(backend.rumbles[0].milliseconds, 750);
        EXPECT_FLOAT_EQ(backend.rumbles[0].low, c.strength);
        EXPECT_FLOAT_EQ(backend.rumbles[0].high, c.strength);
        EXPECT_EQ(haptics.LastCommand().request, Request::Vibrate);
    }
    backend.rumbles.clear();
    // A length of zero or less sends nothing at all, so it does not stop a running rumble; Cancel
    // does that.
    haptics.Vibrate(0, 200);
    haptics.Vibrate(-5, 200);
    EXPECT_TRUE(backend.rumbles.empty());
}

TEST_F(SystemHapticsTest, CancelSendsAZeroRumble) {
    haptics.Vibrate(2000, 200);
    haptics.Cancel();
    ASSERT_EQ(backend.rumbles.size(), 2u);
    EXPECT_EQ(backend.rumbles[1].low, 0.0f);
    EXPECT_EQ(backend.rumbles[1].high, 0.0f);
    EXPECT_EQ(backend.rumbles[1].milliseconds, 0);
    EXPECT_EQ(haptics.LastCommand().request, Request::Cancel);
}

TEST_F(SystemHapticsTest, NoGamepadMeansNoRumbleButTheRequestIsRecorded) {
    backend.hasGamepad = false;
    haptics.Pulse(HapticType::HeavyImpact);
    EXPECT_TRUE(backend.rumbles.empty());
    EXPECT_EQ(haptics.LastCommand().request, Request::Pulse);
    EXPECT_EQ(haptics.LastCommand().pulse, HapticType::HeavyImpact);
    EXPECT_FALSE(haptics.LastCommand().delivered);

    // A null backend is accepted and acts like a missing gamepad: requests are recorded but not
    // delivered.
    Haptics detached(nullptr);
    detached.Vibrate(100, 100);
    detached.Cancel();
    EXPECT_EQ(detached.LastCommand().request, Request::Cancel);
    EXPECT_FALSE(detached.LastCommand().delivered);
}

TEST_F(SystemHapticsTest, DisablingStopsTheRumbleAndSilencesLaterRequests) {
    haptics.Vibrate(3000, 255);
    // Switching off sends one zero rumble, the second entry, or the 3000 ms vibration would play
    // on.
    haptics.SetEnabled(false);
    EXPECT_FALSE(haptics.IsEnabled());
    ASSERT_EQ(backend.rumbles.size(), 2u);
    EXPECT_EQ(backend.rumbles[1].milliseconds, 0);

    haptics.Pulse(HapticType::Success);
    haptics.Vibrate(500, 255);
    EXPECT_EQ(backend.rumbles.size(), 2u);
    EXPECT_EQ(haptics.LastCommand().request, Request::Vibrate);
    EXPECT_FALSE(haptics.LastCommand().delivered);

    // Already off, so no further stop is sent and the count stays at 2.
    haptics.SetEnabled(false);
    EXPECT_EQ(backend.rumbles.size(), 2u);
    haptics.SetEnabled(true);
    // The requests refused while disabled are not replayed; this new pulse alone makes the third
    // entry.
    haptics.Pulse(HapticType::Success);
    EXPECT_EQ(backend.rumbles.size(), 3u);
}

}  // namespace
}  // namespace platform
