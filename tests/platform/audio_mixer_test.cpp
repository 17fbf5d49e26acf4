/*
 * Checks sample clips and the mixer that turns them into interleaved stereo, with no sound device
 * involved. Helpers build clips with predictable samples, Render pulls a block from the mixer on
 * the calling thread, and the tests compare the output and the voice's position with values worked
 * out by hand or by an ideal player. Time passes for the mixer only as frames are rendered, so a
 * test that changes a volume or pauses a voice renders through the fade before it expects a steady
 * level.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_mixer.hpp"
#include "support/log_capture.hpp"

namespace platform {
namespace {

// Clips default to this rate too, so at pitch 1 one output frame uses up one clip frame.
constexpr int kRate = 48000;
// Longest a declick fade may take at kRate, plus the frame on which the voice notices it is silent.
constexpr int kFadeFrames = static_cast<int>(AudioMixer::kDeclickSeconds * kRate + 0.5) + 1;

// Distinct values per frame and side, all quiet enough that the soft clipper leaves them alone.
std::shared_ptr<const AudioClip> RampClip(int frames, int channels, int rate = kRate) {
    std::vector<float> samples;
    for (int frame = 0; frame < frames; ++frame) {
        // The mono or left side starts at 0.01, not 0, so a missing first frame shows up.
        samples.push_back(0.01f * static_cast<float>(frame + 1));
        // The right side runs from -0.105 downwards, so it cannot be mistaken for the left.
        if (channels == 2) samples.push_back(-0.005f * static_cast<float>(frame + 1) - 0.1f);
    }
    return AudioClip::Create("ramp", std::move(samples), channels, rate);
}

// With all samples equal, interpolation and position do not affect the level, which shows the
// voice's gain alone.
std::shared_ptr<const AudioClip> ConstantClip(float value, int frames) {
    return AudioClip::Create("constant", std::vector<float>(static_cast<std::size_t>(frames), value), 1, kRate);
}

std::vector<float> Render(AudioMixer& mixer, int frames) {
    // Two floats per frame. The 99 filler makes any sample that Mix fails to write stand out, even
    // where silence is expected.
    std::vector<float> out(static_cast<std::size_t>(frames) * 2, 99.0f);
    mixer.Mix(out.data(), frames);
    return out;
}

// What an ideal linear-interpolating player outputs at source position `t` (in clip frames), with a
// loop read as the clip repeated forever and a one-shot as the clip followed by silence.
double Reference(const AudioClip& clip, int side, double t, bool loop) {
    const auto frames = static_cast<long long>(clip.FrameCount());
    const auto sample = [&](long long frame) -> double {
        // Wrapping here lets the last frame blend into the first: in a mono ramp of 5 frames, t =
        // 4.5 lies halfway between 0.05 and 0.01, at 0.03.
        if (loop) frame %= frames;
        // A one-shot's last frame blends towards silence: in a mono ramp of 20 frames, t = 19.5
        // gives half of 0.2, which is 0.1.
        if (frame >= frames) return 0.0;
        const int channel = clip.Channels() == 2 ? side : 0;
        return clip.Samples()[static_cast<std::size_t>(frame * clip.Channels() + channel)];
    };
    const auto whole = static_cast<long long>(std::floor(t));
    const double fraction = t - static_cast<double>(whole);
    return sample(whole) + (sample(whole + 1) - sample(whole)) * fraction;
}

// ---------------------------------------------------------------------------------------------
// Clips

TEST(AudioClipTest, DescribesItsFrames) {
    const auto stereo = RampClip(480, 2, 24000);
    ASSERT_TRUE(stereo);
    EXPECT_EQ(stereo->Name(), "ramp");
    EXPECT_EQ(stereo->Channels(), 2);
    EXPECT_EQ(stereo->SampleRate(), 24000);
    EXPECT_EQ(stereo->FrameCount(), 480);
    // 480 frames times 2 channels. Length divides frames, not samples, by the rate: 480 / 24000 =
    // 0.02 s.
    EXPECT_EQ(stereo->Samples().size(), 960u);
    EXPECT_DOUBLE_EQ(stereo->Length(), 0.02);
}

// Bad samples are replaced in place, so the count and the timing of the rest do not change.
TEST(AudioClipTest, NonFiniteSamplesBecomeSilence) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const auto clip = AudioClip::Create("bad", {0.25f, nan, -inf, 0.5f}, 1, kRate);
    ASSERT_TRUE(clip);
    EXPECT_EQ(std::vector<float>(clip->Samples().begin(), clip->Samples().end()),
              (std::vector<float>{0.25f, 0.0f, 0.0f, 0.5f}));
}

struct BadClipCase {
    const char* label;
    std::size_t samples;
    int channels;
    int rate;
    // gtest finds this by argument-dependent lookup and prints the label in place of the struct's
    // raw bytes.
    friend void PrintTo(const BadClipCase& c, std::ostream* os) { *os << c.label; }
};

class AudioClipRejectTest : public testing::TestWithParam<BadClipCase> {};

TEST_P(AudioClipRejectTest, GivesNullAndAnErrorNamingTheClip) {
    const BadClipCase& c = GetParam();
    testing_support::LogCapture capture;
    EXPECT_EQ(AudioClip::Create("thud", std::vector<float>(c.samples, 0.1f), c.channels, c.rate), nullptr);
    const std::vector<std::string>& errors = capture.Messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("'thud'"), std::string::npos) << errors[0];
}

// Each case breaks one rule. Six samples fit 3 channels evenly and 4 fit 2, so only the channel
// count or the rate is at fault there. HalfAStereoFrame has a valid rate and channel count, but 5
// samples leave one without a partner.
INSTANTIATE_TEST_SUITE_P(Cases, AudioClipRejectTest,
                         testing::Values(BadClipCase{"NoChannels", 4, 0, kRate},
                                         BadClipCase{"ThreeChannels", 6, 3, kRate},
                                         BadClipCase{"ZeroRate", 4, 1, 0},
                                         BadClipCase{"NegativeRate", 4, 2, -44100},
                                         BadClipCase{"HalfAStereoFrame", 5, 2, kRate}),
                         [](const auto& info) { return std::string(info.param.label); });

// ---------------------------------------------------------------------------------------------
// Resampling: every output frame against an ideal player, over many loop wraps where it loops.

struct ResampleCase {
    const char* label;
    int channels;
    int clipRate;
    float pitch;
    bool loop;
    int clipFrames;
    // A one-shot case needs enough of these to play past the clip's end, which the test checks.
    int outFrames;
    friend void PrintTo(const ResampleCase& c, std::ostream* os) { *os << c.label; }
};

class AudioMixerResampleTest : public testing::TestWithParam<ResampleCase> {};

TEST_P(AudioMixerResampleTest, MatchesIdealInterpolation) {
    const ResampleCase& c = GetParam();
    const auto clip = RampClip(c.clipFrames, c.channels, c.clipRate);
    AudioMixer mixer(kRate);
    const VoiceId voice = mixer.Play(clip, 1.0f, c.pitch, c.loop);
    const std::vector<float> out = Render(mixer, c.outFrames);

    // Clip frames per output frame: a 24000 Hz clip at pitch 1 moves 0.5 each time.
    const double step = static_cast<double>(c.clipRate) / kRate * c.pitch;
    for (int frame = 0; frame < c.outFrames; ++frame) {
        // Computed afresh for each frame, so the expected position gathers no rounding error that
        // could hide drift in the mixer.
        const double t = frame * step;
        for (int side = 0; side < 2; ++side) {
            ASSERT_NEAR(out[static_cast<std::size_t>(2 * frame + side)], Reference(*clip, side, t, c.loop), 1e-6)
                << "frame " << frame << " side " << side;
        }
    }
    const double played = c.outFrames * step;
    if (c.loop) {
        EXPECT_TRUE(mixer.IsPlaying(voice));
        // Position counts seconds of clip time, hence the division by the clip's own rate. With 11
        // clip frames and a step of 0.75, 1000 output frames play 750, and 750 mod 11 leaves 2.
        EXPECT_NEAR(mixer.Position(voice), std::fmod(played, c.clipFrames) / c.clipRate, 1e-9);
    } else {
        ASSERT_GE(played, c.clipFrames) << "the case must play past the end";
        EXPECT_FALSE(mixer.IsPlaying(voice));
        EXPECT_EQ(mixer.ActiveVoiceCount(), 0);
    }
}

// At pitch 1.5 a 7-frame loop passes its end between frames: the fifth step lands on 7.5, which is
// 0.5 into the next round. At pitch 8 one step runs through a 3-frame loop more than twice, so
// taking off the clip length once would not bring the position back in range.
INSTANTIATE_TEST_SUITE_P(
    Cases, AudioMixerResampleTest,
    testing::Values(ResampleCase{"MonoToBothSides", 1, kRate, 1.0f, false, 30, 40},
                    ResampleCase{"Stereo", 2, kRate, 1.0f, false, 30, 40},
                    ResampleCase{"MonoHalfPitch", 1, kRate, 0.5f, false, 20, 50},
                    ResampleCase{"StereoHalfPitch", 2, kRate, 0.5f, false, 20, 50},
                    ResampleCase{"MonoDoublePitch", 1, kRate, 2.0f, false, 40, 30},
                    ResampleCase{"StereoDoublePitch", 2, kRate, 2.0f, false, 40, 30},
                    ResampleCase{"HalfRateClip", 1, kRate / 2, 1.0f, false, 20, 50},
                    ResampleCase{"HalfRateClipDoublePitch", 2, kRate / 2, 2.0f, false, 20, 30},
                    ResampleCase{"OddRateClip", 1, 44100, 1.0f, false, 40, 50},
                    ResampleCase{"LoopWraps", 1, kRate, 1.0f, true, 5, 1000},
                    ResampleCase{"LoopWrapsStereo", 2, kRate, 1.0f, true, 7, 1000},
                    ResampleCase{"LoopWrapsHalfPitch", 2, kRate, 0.5f, true, 7, 1000},
                    ResampleCase{"LoopWrapsDoublePitch", 1, kRate, 2.0f, true, 7, 1000},
                    ResampleCase{"LoopWrapsBetweenFrames", 1, kRate, 1.5f, true, 7, 1000},
                    ResampleCase{"LoopWrapsThreeQuarterPitch", 2, kRate, 0.75f, true, 11, 1000},
                    ResampleCase{"LoopShorterThanAStep", 1, kRate, 8.0f, true, 3, 200}),
    [](const auto& info) { return std::string(info.param.label); });

// ---------------------------------------------------------------------------------------------
// Voice control

TEST(AudioMixerTest, VolumeScalesFromTheFirstFrame) {
    const auto clip = RampClip(40, 2);
    for (const float volume : {0.0f, 0.25f, 0.5f, 1.0f}) {
        AudioMixer mixer(kRate);
        mixer.Play(clip, volume);
        const std::vector<float> out = Render(mixer, 40);
        for (int frame = 0; frame < 40; ++frame) {
            for (int side = 0; side < 2; ++side) {
                // There is no fade-in: even frame 0 must carry the full volume.
                ASSERT_FLOAT_EQ(out[static_cast<std::size_t>(2 * frame + side)],
                                volume * clip->Samples()[static_cast<std::size_t>(2 * frame + side)])
                    << "volume " << volume << " frame " << frame;
            }
        }
    }
}

TEST(AudioMixerTest, VolumeAndPitchChangesReachAPlayingVoice) {
    AudioMixer mixer(kRate);
    const VoiceId voice = mixer.Play(ConstantClip(0.5f, kRate), 1.0f);
    Render(mixer, 100);
    mixer.SetVolume(voice, 0.5f);
    mixer.SetPitch(voice, 2.0f);
    // Two fade lengths let the volume reach 0.5 before the last sample is read.
    const std::vector<float> out = Render(mixer, 2 * kFadeFrames);
    EXPECT_FLOAT_EQ(out.back(), 0.25f);
    // The new pitch acts from the next frame, without a glide: 100 frames at one clip frame each,
    // then 2 * kFadeFrames at two each.
    EXPECT_NEAR(mixer.Position(voice), (100.0 + 2.0 * 2 * kFadeFrames) / kRate, 1e-9);
}

TEST(AudioMixerTest, MasterVolumeScalesTheMix) {
    AudioMixer mixer(kRate);
    mixer.SetMasterVolume(0.5f);
    EXPECT_FLOAT_EQ(mixer.MasterVolume(), 0.5f);
    mixer.Play(ConstantClip(0.4f, kRate));
    const std::vector<float> out = Render(mixer, 3 * kFadeFrames);
    EXPECT_FLOAT_EQ(out.back(), 0.2f);
}

TEST(AudioMixerTest, OutOfRangeSettingsAreClamped) {
    AudioMixer mixer(kRate);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const VoiceId loud = mixer.Play(ConstantClip(0.5f, kRate), 7.0f, 100.0f);
    // NaN fails every ordered comparison, so a plain range check can miss it. It has to end up as
    // volume 0 and the lowest pitch.
    const VoiceId bad = mixer.Play(ConstantClip(0.25f, kRate), nan, nan);
    const std::vector<float> out = Render(mixer, 48);
    EXPECT_FLOAT_EQ(out.back(), 0.5f) << "volume 7 plays at 1, NaN volume is silent";
    EXPECT_NEAR(mixer.Position(loud), 48.0 * AudioMixer::kMaxPitch / kRate, 1e-9);
    EXPECT_NEAR(mixer.Position(bad), 48.0 * AudioMixer::kMinPitch / kRate, 1e-9);
}

TEST(AudioMixerTest, PauseAndResumeKeepThePosition) {
    AudioMixer mixer(kRate);
    const VoiceId voice = mixer.Play(ConstantClip(0.5f, kRate), 1.0f, 1.0f, true);
    Render(mixer, 1000);
    mixer.Pause(voice);
    EXPECT_TRUE(mixer.IsPaused(voice));
    EXPECT_FALSE(mixer.IsPlaying(voice));
    // A paused voice may still move while it fades, so its position is read only after the fade is
    // over.
    Render(mixer, kFadeFrames);
    const double held = mixer.Position(voice);
    EXPECT_NEAR(held, 1000.0 / kRate, static_cast<double>(kFadeFrames) / kRate);

    const std::vector<float> silent = Render(mixer, 5000);
    EXPECT_TRUE(std::all_of(silent.begin(), silent.end(), [](float s) { return s == 0.0f; }));
    EXPECT_DOUBLE_EQ(mixer.Position(voice), held);

    mixer.Resume(voice);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    EXPECT_FALSE(mixer.IsPaused(voice));
    const std::vector<float> resumed = Render(mixer, 480);
    EXPECT_NEAR(mixer.Position(voice), held + 480.0 / kRate, 1e-9);
    EXPECT_FLOAT_EQ(resumed.back(), 0.5f);
}

TEST(AudioMixerTest, StopRemovesTheVoice) {
    AudioMixer mixer(kRate);
    const VoiceId voice = mixer.Play(ConstantClip(0.5f, kRate), 1.0f, 1.0f, true);
    Render(mixer, 100);
    mixer.Stop(voice);
    // The id goes dead at once, although the sound is still fading out.
    EXPECT_FALSE(mixer.IsPlaying(voice));
    EXPECT_FALSE(mixer.IsPaused(voice));
    EXPECT_EQ(mixer.Position(voice), 0.0);
    mixer.Resume(voice);
    EXPECT_FALSE(mixer.IsPlaying(voice)) << "a stopped voice cannot be resumed";
    // The fading voice may hold its slot until this render; only then must the count be 0.
    Render(mixer, kFadeFrames);
    EXPECT_EQ(mixer.ActiveVoiceCount(), 0);
    const std::vector<float> after = Render(mixer, 100);
    EXPECT_TRUE(std::all_of(after.begin(), after.end(), [](float s) { return s == 0.0f; }));
}

TEST(AudioMixerTest, ClearingLoopLetsTheVoiceEndAtTheClipEnd) {
    AudioMixer mixer(kRate);
    const VoiceId voice = mixer.Play(RampClip(10, 1), 1.0f, 1.0f, true);
    // 25 frames into a 10-frame loop is position 5. Four more reach 9, still inside the clip, and
    // the fifth reaches 10, the end.
    Render(mixer, 25);
    mixer.SetLoop(voice, false);
    Render(mixer, 4);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    Render(mixer, 1);
    EXPECT_FALSE(mixer.IsPlaying(voice));
}

// Each way of silencing a voice must fade, never jump: a jump is an audible click.
enum class Silencer { Stop, Pause, PauseAll, VolumeZero, MasterZero };

std::string Name(Silencer silencer) {
    switch (silencer) {
        case Silencer::Stop: return "Stop";
        case Silencer::Pause: return "Pause";
        case Silencer::PauseAll: return "PauseAll";
        case Silencer::VolumeZero: return "VolumeZero";
        case Silencer::MasterZero: return "MasterZero";
    }
    return "?";
}

class AudioMixerDeclickTest : public testing::TestWithParam<Silencer> {};

TEST_P(AudioMixerDeclickTest, FadesOutWithinTheDeclickTime) {
    AudioMixer mixer(kRate);
    const VoiceId voice = mixer.Play(ConstantClip(0.5f, kRate), 1.0f, 1.0f, true);
    const float before = Render(mixer, 100).back();
    switch (GetParam()) {
        case Silencer::Stop: mixer.Stop(voice); break;
        case Silencer::Pause: mixer.Pause(voice); break;
        case Silencer::PauseAll: mixer.PauseAll(); break;
        case Silencer::VolumeZero: mixer.SetVolume(voice, 0.0f); break;
        case Silencer::MasterZero: mixer.SetMasterVolume(0.0f); break;
    }
    const std::vector<float> out = Render(mixer, 2 * kFadeFrames);
    // The gain moves by at most 1 / (fade frames) per frame, and the signal is 0.5, so half of
    // that is the largest step, plus slack for rounding.
    const float maxJump = 1.0f / (AudioMixer::kDeclickSeconds * kRate) * 0.5f + 1e-6f;
    float previous = before;
    for (std::size_t i = 0; i < out.size(); i += 2) {
        ASSERT_LE(std::fabs(out[i] - previous), maxJump) << "frame " << i / 2;
        previous = out[i];
    }
    // The first frame must not be silent yet, or the fade was skipped.
    EXPECT_GT(out[0], 0.0f);
    // Two floats per frame, so this is the left sample of frame kFadeFrames, by which time silence
    // is due.
    EXPECT_EQ(out[2 * kFadeFrames], 0.0f);
    EXPECT_EQ(out.back(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, AudioMixerDeclickTest,
                         testing::Values(Silencer::Stop, Silencer::Pause, Silencer::PauseAll, Silencer::VolumeZero,
                                         Silencer::MasterZero),
                         [](const auto& info) { return Name(info.param); });

TEST(AudioMixerTest, PauseAllHoldsEveryVoiceAndKeepsSinglePauses) {
    AudioMixer mixer(kRate);
    const VoiceId music = mixer.Play(ConstantClip(0.3f, kRate), 1.0f, 1.0f, true);
    const VoiceId held = mixer.Play(ConstantClip(0.2f, kRate), 1.0f, 1.0f, true);
    Render(mixer, 100);
    mixer.Pause(held);
    // Each pause gets its own fade before the next step, so that musicAt below is taken when
    // nothing moves any more.
    Render(mixer, kFadeFrames);
    mixer.PauseAll();
    Render(mixer, kFadeFrames);
    const double musicAt = mixer.Position(music);
    const VoiceId late = mixer.Play(ConstantClip(0.1f, kRate));

    const std::vector<float> silent = Render(mixer, 1000);
    EXPECT_TRUE(std::all_of(silent.begin(), silent.end(), [](float s) { return s == 0.0f; }));
    EXPECT_DOUBLE_EQ(mixer.Position(music), musicAt);
    EXPECT_EQ(mixer.Position(late), 0.0) << "a voice started while everything is paused waits too";
    // PauseAll is separate from a voice's own pause: a voice it holds still counts as playing.
    EXPECT_TRUE(mixer.IsPlaying(music));

    mixer.ResumeAll();
    const std::vector<float> out = Render(mixer, 2 * kFadeFrames);
    // The sum is 0.3 + 0.1; the paused voice would add 0.2 and give 0.6.
    EXPECT_FLOAT_EQ(out.back(), 0.4f) << "music and the late voice sound, the paused one does not";
    EXPECT_TRUE(mixer.IsPaused(held));
    EXPECT_NEAR(mixer.Position(music), musicAt + 2.0 * kFadeFrames / kRate, 1e-9);
}

TEST(AudioMixerTest, StaleIdsAreIgnored) {
    AudioMixer mixer(kRate);
    const VoiceId old = mixer.Play(RampClip(10, 1));
    // 20 frames outlast the 10-frame clip, so the voice ends and frees its slot.
    Render(mixer, 20);
    const VoiceId current = mixer.Play(ConstantClip(0.5f, kRate), 1.0f, 1.0f, true);
    ASSERT_EQ(current.index, old.index) << "the ended voice's slot is reused";
    ASSERT_NE(current, old);

    // Three ways for an id to be invalid: an old generation in a live slot, the default id, and an
    // index past the voice limit paired with a live generation.
    for (const VoiceId stale : {old, VoiceId{}, VoiceId{AudioMixer::kMaxVoices + 3, current.generation}}) {
        mixer.Stop(stale);
        mixer.Pause(stale);
        mixer.SetVolume(stale, 0.0f);
        mixer.SetPitch(stale, 4.0f);
        mixer.SetLoop(stale, false);
        EXPECT_FALSE(mixer.IsPlaying(stale));
        EXPECT_FALSE(mixer.IsPaused(stale));
        EXPECT_EQ(mixer.Position(stale), 0.0);
    }
    // The current voice sits in the slot the old id names. Had SetVolume or SetPitch reached it,
    // the level would be 0 or the position 40 frames rather than 10.
    const std::vector<float> out = Render(mixer, 10);
    EXPECT_TRUE(mixer.IsPlaying(current));
    EXPECT_FLOAT_EQ(out.back(), 0.5f);
    EXPECT_NEAR(mixer.Position(current), 10.0 / kRate, 1e-9);
}

TEST(AudioMixerTest, NullOrEmptyClipPlaysNothing) {
    AudioMixer mixer(kRate);
    EXPECT_EQ(mixer.Play(nullptr), VoiceId{});
    EXPECT_EQ(mixer.Play(AudioClip::Create("empty", {}, 1, kRate)), VoiceId{});
    EXPECT_EQ(mixer.ActiveVoiceCount(), 0);
    const std::vector<float> out = Render(mixer, 10);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float s) { return s == 0.0f; }));
}

TEST(AudioMixerTest, NonPositiveRateFallsBackWithAnError) {
    testing_support::LogCapture capture;
    AudioMixer mixer(0);
    EXPECT_EQ(mixer.SampleRate(), 48000);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
}

TEST(AudioMixerTest, LoudSumsBendBelowFullScale) {
    AudioMixer mixer(kRate);
    float previous = 0.0f;
    for (int voices = 1; voices <= 8; ++voices) {
        // Negative samples test the lower side of the clipper; level flips the sign back.
        mixer.Play(ConstantClip(-0.6f, kRate), 1.0f, 1.0f, true);
        const float level = -Render(mixer, 10).back();
        // More voices may not make the mix quieter: the curve has to rise or stay level, up to a
        // raw sum of 4.8 at eight voices.
        EXPECT_GE(level, previous) << voices << " voices";
        EXPECT_LE(level, 1.0f) << voices << " voices";
        if (voices == 2) {
            EXPECT_GT(level, 0.75f) << "a sum of 1.2 is bent, not cut at the knee";
            EXPECT_LT(level, 1.0f) << "a sum of 1.2 is bent, not clipped to full scale";
        }
        previous = level;
    }
}

TEST(AudioMixerTest, OutputDoesNotDependOnBlockSize) {
    const auto make = [](AudioMixer& mixer) {
        // The step of 44100 / 48000 * 1.3, about 1.19, leaves a fractional position at block ends,
        // which has to carry over.
        mixer.Play(RampClip(37, 2, 44100), 0.8f, 1.3f, true);
        mixer.Play(RampClip(300, 1), 0.5f, 0.7f, false);
    };
    AudioMixer whole(kRate);
    make(whole);
    const std::vector<float> expected = Render(whole, 1000);

    AudioMixer pieces(kRate);
    make(pieces);
    std::vector<float> got;
    const int blocks[] = {1, 7, 64, 13, 250, 3};
    for (int done = 0, i = 0; done < 1000; ++i) {
        // The last block is cut to what is left: after two rounds of 338 and the blocks 1, 7, 64
        // and 13, 761 frames are done and 239 remain for the block of 250.
        const int frames = std::min(blocks[i % std::size(blocks)], 1000 - done);
        const std::vector<float> part = Render(pieces, frames);
        got.insert(got.end(), part.begin(), part.end());
        done += frames;
    }
    // Exact equality: even the rounding may not depend on where blocks end.
    EXPECT_EQ(got, expected);
}

// ---------------------------------------------------------------------------------------------
// Voice limit

class AudioMixerVoiceLimitTest : public testing::Test {
protected:
    // Starts `count` voices of a long clip; `loopFirst` of them loop.
    std::vector<VoiceId> Fill(int count, int loopFirst) {
        std::vector<VoiceId> voices;
        for (int i = 0; i < count; ++i) voices.push_back(mixer.Play(clip, 0.01f, 1.0f, i < loopFirst));
        return voices;
    }
    int PlayingCount(const std::vector<VoiceId>& voices) const {
        return static_cast<int>(
            std::count_if(voices.begin(), voices.end(), [&](VoiceId v) { return mixer.IsPlaying(v); }));
    }

    AudioMixer mixer{kRate};
    std::shared_ptr<const AudioClip> clip = ConstantClip(0.01f, kRate);
};

TEST_F(AudioMixerVoiceLimitTest, FullMixerDropsTheOldestOneShot) {
    std::vector<VoiceId> voices = Fill(AudioMixer::kMaxVoices, 0);
    const VoiceId extra = mixer.Play(clip);
    EXPECT_TRUE(mixer.IsPlaying(extra));
    EXPECT_FALSE(mixer.IsPlaying(voices[0]));
    EXPECT_EQ(PlayingCount(voices), AudioMixer::kMaxVoices - 1);
    EXPECT_EQ(mixer.ActiveVoiceCount(), AudioMixer::kMaxVoices);

    const VoiceId another = mixer.Play(clip);
    EXPECT_TRUE(mixer.IsPlaying(another));
    EXPECT_FALSE(mixer.IsPlaying(voices[1])) << "the next oldest goes next";
    EXPECT_TRUE(mixer.IsPlaying(extra));
}

TEST_F(AudioMixerVoiceLimitTest, LoopsAreNeverDropped) {
    std::vector<VoiceId> voices = Fill(AudioMixer::kMaxVoices, 2);
    const VoiceId extra = mixer.Play(clip);
    EXPECT_TRUE(mixer.IsPlaying(extra));
    EXPECT_TRUE(mixer.IsPlaying(voices[0]));
    EXPECT_TRUE(mixer.IsPlaying(voices[1]));
    // Voices 0 and 1 are older but loop, so the oldest one-shot is number 2.
    EXPECT_FALSE(mixer.IsPlaying(voices[2]));
}

TEST_F(AudioMixerVoiceLimitTest, AllLoopsRefuseANewVoice) {
    std::vector<VoiceId> voices = Fill(AudioMixer::kMaxVoices, AudioMixer::kMaxVoices);
    // With no one-shot to give up, Play refuses the new voice and leaves the loops alone.
    EXPECT_EQ(mixer.Play(clip), VoiceId{});
    EXPECT_EQ(PlayingCount(voices), AudioMixer::kMaxVoices);
}

TEST_F(AudioMixerVoiceLimitTest, AFadingVoiceMakesRoomFirst) {
    std::vector<VoiceId> voices = Fill(AudioMixer::kMaxVoices, 0);
    // Nothing is rendered after Stop, so the voice is still fading and its slot still taken.
    mixer.Stop(voices[10]);
    const VoiceId extra = mixer.Play(clip);
    EXPECT_EQ(extra.index, voices[10].index);
    EXPECT_EQ(PlayingCount(voices), AudioMixer::kMaxVoices - 1);
    EXPECT_TRUE(mixer.IsPlaying(voices[0]));
}

TEST_F(AudioMixerVoiceLimitTest, PausedOneShotsCountAsOneShots) {
    std::vector<VoiceId> voices = Fill(AudioMixer::kMaxVoices, 0);
    mixer.Pause(voices[0]);
    const VoiceId extra = mixer.Play(clip);
    EXPECT_TRUE(mixer.IsPlaying(extra));
    // Being the oldest one-shot, it is dropped although paused, and its stale id then reports no
    // pause.
    EXPECT_FALSE(mixer.IsPaused(voices[0]));
}

}  // namespace
}  // namespace platform
