/*
 * Drives an AudioSource against a real AudioMixer without a sound device: tests call playback
 * methods on the component, then mix frames by hand, so clip time moves only as Advance asks.
 * Results are read from two sides, the source's own IsPlaying and Time and the mixer's voice count
 * and output samples. A voice that is cut off may still sound during the mixer's declick fade, so
 * tests mix kFadeFrames before they expect silence or count voices. The parameterised suite
 * repeats one check over several ways a source can end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_mixer.hpp"
#include "platform/audio/audio_source.hpp"
#include "support/log_capture.hpp"
#include "support/test_engine.hpp"

namespace platform {
namespace {

constexpr int kRate = 48000;
// Adding 0.5 before the cast rounds the fade to the nearest frame; the extra frame steps past its
// end.
constexpr int kFadeFrames = static_cast<int>(AudioMixer::kDeclickSeconds * kRate + 0.5) + 1;

class AudioSourceTest : public testing::Test {
protected:
    // Mixes `frames` and returns the last left sample.
    float Advance(int frames) {
        // Output is interleaved stereo, so n frames fill 2n floats and the last left sample sits
        // at size - 2. `frames` must be at least 1, or that index wraps around.
        std::vector<float> out(static_cast<std::size_t>(frames) * 2);
        mixer.Mix(out.data(), frames);
        return out[out.size() - 2];
    }

    // Before the engine: tearing the engine down stops voices in it.
    AudioMixer mixer{kRate};
    std::unique_ptr<Engine> engine = testing_support::MakeHeadlessEngine();
    GameObject* speaker = engine->CreateGameObject("speaker");
    // Refers to a component inside the engine, so it dangles once the component or engine is
    // destroyed; from then on only the mixer may be asked.
    AudioSource& source = *speaker->AddComponent<AudioSource>(mixer);
    // A tenth of a second at a constant level, so a sample shows the volume directly.
    std::shared_ptr<const AudioClip> tone = AudioClip::Create("tone", std::vector<float>(kRate / 10, 0.5f), 1, kRate);
};

TEST_F(AudioSourceTest, WithoutAClipNothingPlays) {
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.ClipLength(), 0.0);
    EXPECT_EQ(mixer.ActiveVoiceCount(), 0);
}

TEST_F(AudioSourceTest, PlaysTheClipToItsEnd) {
    source.SetClip(tone);
    EXPECT_DOUBLE_EQ(source.ClipLength(), 0.1);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(Advance(2400), 0.5f);
    EXPECT_NEAR(source.Time(), 0.05, 1e-9);
    // 2400 + 2400 frames is exactly the clip's 4800, so this block plays the last sample, and the
    // time falls back to zero.
    Advance(2400);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0);
}

TEST_F(AudioSourceTest, PlayRestartsFromTheBeginning) {
    source.SetClip(tone);
    source.Play();
    Advance(3000);
    source.Play();
    EXPECT_EQ(source.Time(), 0.0);
    EXPECT_TRUE(source.IsPlaying());
    Advance(kFadeFrames);
    EXPECT_EQ(mixer.ActiveVoiceCount(), 1) << "the earlier voice is gone, not left playing alongside";
}

TEST_F(AudioSourceTest, PauseHoldsTheTimeAndUnPauseContinues) {
    source.SetClip(tone);
    source.Play();
    Advance(1000);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    Advance(kFadeFrames);
    // Read after the fade frames, so the comparison below holds whether or not the position moves
    // while the voice fades.
    const double held = source.Time();
    EXPECT_EQ(Advance(2000), 0.0f);
    EXPECT_DOUBLE_EQ(source.Time(), held);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    Advance(480);
    EXPECT_NEAR(source.Time(), held + 0.01, 1e-9);
}

TEST_F(AudioSourceTest, StopEndsPlayback) {
    source.SetClip(tone);
    source.Play();
    Advance(100);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0);
    source.UnPause();
    EXPECT_FALSE(source.IsPlaying());
    Advance(kFadeFrames);
    EXPECT_EQ(Advance(10), 0.0f);
}

TEST_F(AudioSourceTest, SettingsReachAPlayingVoice) {
    source.SetClip(tone);
    source.SetLoop(true);
    source.Play();
    Advance(100);
    source.SetVolume(0.5f);
    source.SetPitch(2.0f);
    EXPECT_FLOAT_EQ(Advance(2 * kFadeFrames), 0.25f);
    // 100 frames at normal pitch plus 2 * kFadeFrames at double pitch. The sum is not wrapped, so
    // it must stay below the clip's 4800 frames.
    EXPECT_NEAR(source.Time(), (100.0 + 4.0 * kFadeFrames) / kRate, 1e-9);
    source.SetVolume(3.0f);
    EXPECT_FLOAT_EQ(source.volume(), 1.0f);
}

TEST_F(AudioSourceTest, SettingsMadeBeforePlayApply) {
    source.SetClip(tone);
    source.SetVolume(0.2f);
    source.SetPitch(0.5f);
    source.SetLoop(true);
    source.Play();
    // 19200 output frames at half pitch consume 9600 clip frames, two whole passes, which is why
    // the time is back at zero. The level is 0.5 * 0.2 = 0.1.
    EXPECT_FLOAT_EQ(Advance(kRate / 5 * 2), 0.1f);
    EXPECT_TRUE(source.IsPlaying()) << "0.4 s of a 0.2 s (pitched) clip only loops if loop was kept";
    EXPECT_NEAR(source.Time(), 0.0, 1e-9);
}

TEST_F(AudioSourceTest, ClearingLoopLetsItEnd) {
    source.SetClip(tone);
    source.SetLoop(true);
    source.Play();
    // 14500 frames is three passes and 100 frames into the fourth. The 4800 mixed after loop is
    // cleared exceed the 4700 left, so the voice must end.
    Advance(kRate / 10 * 3 + 100);
    EXPECT_TRUE(source.IsPlaying());
    source.SetLoop(false);
    Advance(kRate / 10);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ADifferentClipStopsTheOldOne) {
    source.SetClip(tone);
    source.Play();
    source.SetClip(tone);
    EXPECT_TRUE(source.IsPlaying()) << "setting the same clip again changes nothing";
    source.SetClip(AudioClip::Create("other", std::vector<float>(100, 0.1f), 1, kRate));
    EXPECT_FALSE(source.IsPlaying());
}

// Every way a source stops being active and enabled must silence it.
enum class Ending { DeactivateObject, DisableSource, DestroyObject, DestroySource, TearDownEngine };

std::string Name(Ending ending) {
    switch (ending) {
        case Ending::DeactivateObject: return "DeactivateObject";
        case Ending::DisableSource: return "DisableSource";
        case Ending::DestroyObject: return "DestroyObject";
        case Ending::DestroySource: return "DestroySource";
        case Ending::TearDownEngine: return "TearDownEngine";
    }
    return "?";
}

class AudioSourceEndingTest : public AudioSourceTest, public testing::WithParamInterface<Ending> {};

TEST_P(AudioSourceEndingTest, StopsTheVoice) {
    source.SetClip(tone);
    // A looping voice never runs out by itself, so an empty mixer afterwards can only come from
    // the chosen ending.
    source.SetLoop(true);
    source.Play();
    Advance(100);
    switch (GetParam()) {
        case Ending::DeactivateObject: speaker->SetActive(false); break;
        case Ending::DisableSource: source.SetEnabled(false); break;
        case Ending::DestroyObject:
            engine->Destroy(speaker);
            engine->Step();
            break;
        case Ending::DestroySource:
            engine->Destroy(&source);
            engine->Step();
            break;
        case Ending::TearDownEngine: engine.reset(); break;
    }
    Advance(kFadeFrames);
    EXPECT_EQ(mixer.ActiveVoiceCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, AudioSourceEndingTest,
                         testing::Values(Ending::DeactivateObject, Ending::DisableSource, Ending::DestroyObject,
                                         Ending::DestroySource, Ending::TearDownEngine),
                         [](const auto& info) { return Name(info.param); });

TEST_F(AudioSourceTest, InactiveSourceWarnsAndStaysSilent) {
    source.SetClip(tone);
    speaker->SetActive(false);
    testing_support::LogCapture log;
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(mixer.ActiveVoiceCount(), 0);
    EXPECT_TRUE(log.Contains("'speaker'"));
    speaker->SetActive(true);
    EXPECT_FALSE(source.IsPlaying()) << "becoming active again does not start it by itself";
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
}

}  // namespace
}  // namespace platform
