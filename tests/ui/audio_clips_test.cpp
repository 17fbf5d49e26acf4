/*
 * Checks the clips SoundBank hands out by measuring their samples: loudness, peak, length, silent
 * ends for one-shots and the jump where a loop restarts. Measure and MeasureSeam reduce a clip to
 * a few numbers, which the parameterized suites hold against limits for effects, interface sounds
 * and music. Other tests cover name lookup, logging, sharing and the exact length of a rendered
 * song. The music tests share one bank, filled before the first of them runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>
#include <memory>

#include "support/log_capture.hpp"
#include "ui/sound_bank.hpp"
#include "ui/synth/music_synth.hpp"
#include "ui/synth/rendered_sound.hpp"
#include "ui/synth/song_book.hpp"

namespace aura {
namespace {

// One NaN or infinity would swallow the whole sum, so such samples are counted in nonFinite and
// kept out of rms and peak.
struct Level {
    double rms = 0.0;
    float peak = 0.0f;
    int nonFinite = 0;
};

// Samples 0.5 and -0.5 give a sum of 0.5, a mean of 0.25 and so an rms of 0.5, with a peak of 0.5.
Level Measure(const platform::AudioClip& clip) {
    Level level;
    double sum = 0.0;
    for (float s : clip.Samples()) {
        if (!std::isfinite(s)) {
            ++level.nonFinite;
            continue;
        }
        sum += static_cast<double>(s) * s;
        level.peak = std::max(level.peak, std::abs(s));
    }
    // The minimum of 1 gives an empty clip an rms of 0 instead of 0 / 0.
    level.rms = std::sqrt(sum / static_cast<double>(std::max<std::size_t>(1, clip.Samples().size())));
    return level;
}

/// Steps between neighbouring frames (per channel): how rough the clip is inside, and the step from its
/// last frame back to its first. A click is a step far larger than the sound's own.
struct Seam {
    float largestInside = 0.0f;
    /// 99.9th percentile of the inside steps.
    float typicalLoudInside = 0.0f;
    // Step from the last frame to the first, taken from the channel where it is largest.
    float across = 0.0f;
};

// Needs a clip of at least two frames: with fewer there are no steps, and `rank` would point at
// nothing.
Seam MeasureSeam(const platform::AudioClip& clip) {
    const auto samples = clip.Samples();
    const int channels = clip.Channels();
    const int frames = clip.FrameCount();
    Seam seam;
    std::vector<float> steps;
    for (int c = 0; c < channels; ++c) {
        for (int f = 1; f < frames; ++f) {
            // Samples are interleaved, so neighbours in one channel lie `channels` apart: in
            // stereo, frame 2 of channel 1 is sample 5 and is compared with sample 3.
            steps.push_back(std::abs(samples[f * channels + c] - samples[(f - 1) * channels + c]));
        }
        seam.across = std::max(seam.across, std::abs(samples[c] - samples[(frames - 1) * channels + c]));
    }
    // With 4000 steps this is index 3996, leaving three at or above it. nth_element puts the right
    // value there without sorting the rest.
    const auto rank = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 999 / 1000);
    std::nth_element(steps.begin(), rank, steps.end());
    seam.typicalLoudInside = *rank;
    seam.largestInside = *std::max_element(steps.begin(), steps.end());
    return seam;
}

/// Every effect and interface clip with the length it is made to (seconds, within a frame or two).
const std::map<std::string, double>& ExpectedLengths() {
    static const std::map<std::string, double> lengths{
        {"sfx_teleport", 0.28}, {"sfx_ki_charge_start", 0.7}, {"sfx_ki_charge_loop", 2.0}, {"sfx_jump", 0.22},
        {"sfx_atk_1", 0.14}, {"sfx_atk_2", 0.19}, {"sfx_atk_3", 0.24}, {"sfx_hit_1", 0.18}, {"sfx_hit_2", 0.2675},
        {"sfx_hit_3", 0.35}, {"sfx_hit_4", 0.4075}, {"sfx_hit_5", 0.53}, {"sfx_normal_skill", 0.45},
        {"sfx_final_skill_charge", 1.3}, {"sfx_final_skill_launch", 2.4}, {"sfx_transform", 1.8},
        {"sfx_counter", 0.6}, {"sfx_ground_smash", 1.1}, {"ui_back", 0.2}, {"ui_click", 0.05}, {"ui_choose", 0.22},
        {"ui_select_character", 0.55}, {"ui_select_mode", 0.4}, {"ui_fight", 1.3}, {"ui_ready", 1.13},
        {"ui_ko", 1.51}, {"ui_go", 1.3}, {"ui_victory", 2.66}, {"ui_lose", 2.7},
    };
    return lengths;
}

class AudioClipTest : public testing::TestWithParam<std::string> {};

TEST_P(AudioClipTest, IsAudibleFiniteUnclippedAndOfItsLength) {
    SoundBank bank;
    const auto clip = bank.Clip(GetParam());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), GetParam());
    EXPECT_EQ(clip->SampleRate(), synth::kSynthRate);
    const Level level = Measure(*clip);
    EXPECT_EQ(level.nonFinite, 0);
    EXPECT_GT(level.rms, 0.02) << "too quiet to hear";
    EXPECT_GT(level.peak, 0.5f);
    // Leaves a margin below full scale at 1.0, where clipped samples would pile up.
    EXPECT_LT(level.peak, 0.99f);
    // A clip in the bank with no entry in the table fails here, before at() can throw.
    ASSERT_TRUE(ExpectedLengths().count(GetParam()));
    EXPECT_NEAR(clip->Length(), ExpectedLengths().at(GetParam()), 0.01);
}

TEST_P(AudioClipTest, OneShotsStartAndEndInSilence) {
    if (GetParam() == "sfx_ki_charge_loop") GTEST_SKIP() << "a loop's ends meet each other";
    // The bank is a temporary that is gone after this statement, so the test relies on the
    // returned pointer to keep the clip alive.
    const auto clip = SoundBank().Clip(GetParam());
    ASSERT_TRUE(clip);
    const auto samples = clip->Samples();
    EXPECT_LT(std::abs(samples.front()), 1e-3f);
    EXPECT_LT(std::abs(samples.back()), 1e-3f);
}

std::vector<std::string> EffectAndInterfaceNames() {
    std::vector<std::string> names;
    for (const std::string& name : SoundBank::ClipNames()) {
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test: music tracks have their own suite below.
        if (name.rfind("music_", 0) != 0) names.push_back(name);
    }
    return names;
}

INSTANTIATE_TEST_SUITE_P(Bank, AudioClipTest, testing::ValuesIn(EffectAndInterfaceNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

TEST(AudioClipBankTest, CombatDataNamesResolveForEverySoundIndex) {
    // Runs up to GROUND_SMASH, so an index placed after it would not be covered. None is checked
    // separately below.
    for (int i = 1; i <= static_cast<int>(SoundIndex::GROUND_SMASH); ++i) {
        const auto index = static_cast<SoundIndex>(i);
        // Builds the name from the enumerator's own: HIT_4 becomes sfx_hit_4.
        const std::string expected = "sfx_" + [&] {
            std::string lower(SoundIndexName(index));
            // tolower is undefined for negative values, which a plain char can have; hence the
            // cast.
            for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return lower;
        }();
        EXPECT_EQ(SoundBank::ClipName(index), expected);
    }
    EXPECT_EQ(SoundBank::ClipName(SoundIndex::None), "");
    EXPECT_EQ(SoundBank::ClipName(MenuSoundIndex::SELECT_CHARACTER), "ui_select_character");
    EXPECT_EQ(SoundBank::ClipName(MusicIndex::BATTLE_2), "music_battle_2");
    // 18 effects, 11 interface sounds and 4 music tracks; adding a clip means changing this sum.
    EXPECT_EQ(SoundBank::ClipNames().size(), 18u + 11u + 4u);
}

TEST(AudioClipBankTest, UnknownNamesAreLoggedOnceAndEmptyMeansSilence) {
    testing_support::LogCapture log;
    SoundBank bank;
    EXPECT_FALSE(bank.Clip("sfx_sneeze"));
    EXPECT_FALSE(bank.Clip("sfx_sneeze"));
    EXPECT_FALSE(bank.Clip(""));
    // Three lookups fail but only one error appears: the repeated name and the empty one add
    // nothing.
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("sfx_sneeze"));
}

TEST(AudioClipBankTest, ClipsAreSharedAndTheSameOnEveryBuild) {
    SoundBank first;
    SoundBank second;
    // Compares pointers, so lookup by name and by index must return the same object, not just
    // equal sound.
    EXPECT_EQ(first.Clip("sfx_hit_4"), first.Clip(SoundIndex::HIT_4));
    for (const char* name : {"sfx_hit_4", "ui_ko", "sfx_ki_charge_loop"}) {
        const auto a = first.Clip(name)->Samples();
        const auto b = second.Clip(name)->Samples();
        ASSERT_EQ(a.size(), b.size()) << name;
        // Two banks synthesize separately, so equal samples show that rendering gives the same
        // result each time.
        EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin())) << name;
    }
}

TEST(AudioClipBankTest, ChargeLoopRepeatsWithoutAClick) {
    const auto clip = SoundBank().Clip(SoundIndex::KI_CHARGE_LOOP);
    ASSERT_TRUE(clip);
    const Seam seam = MeasureSeam(*clip);
    // Measured against the 99.9th percentile, so that a few sharp steps inside the clip do not
    // raise the limit for the seam.
    EXPECT_LE(seam.across, seam.typicalLoudInside) << "largest inside step " << seam.largestInside;
}

TEST(AudioClipBankTest, ASongLastsExactlyItsBars) {
    synth::Song song;
    song.bpm = 150.0;  // 4410 frames per sixteenth: bars land on exact samples
    song.chords = {{0, true}, {7}};
    song.repeats = 2;
    song.kick = "X...............";
    song.melody = "1 - 3 - 5 - 1' -";
    const synth::RenderedSound track = synth::MusicSynth::Render(song);
    EXPECT_EQ(track.channels, 2);
    // Two chords of one bar each, played twice, make 4 bars of 16 steps; at 4410 frames and 2
    // channels that is 564480 samples.
    EXPECT_EQ(track.samples.size(), 4u * 16u * 4410u * 2u);
    EXPECT_TRUE(synth::MusicSynth::Render(synth::Song{}).samples.empty());
}

/// The four tracks, each synthesized once for the suite: they are the slow clips.
class AudioMusicTest : public testing::TestWithParam<MusicIndex> {
protected:
    // Runs once before the suite's tests, so the slow synthesis is not repeated for each one. The
    // bank is static because gtest makes a new fixture object per test.
    static void SetUpTestSuite() {
        bank_ = std::make_unique<SoundBank>();
        for (MusicIndex index : kMusicIndices) bank_->Clip(index);
    }
    static void TearDownTestSuite() { bank_.reset(); }
    static std::shared_ptr<const platform::AudioClip> Track() { return bank_->Clip(GetParam()); }

    static inline std::unique_ptr<SoundBank> bank_;
};

TEST_P(AudioMusicTest, IsAudibleFiniteUnclippedAndWholeBarsOfTwentyToFortySeconds) {
    const auto clip = Track();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Channels(), 2);
    const Level level = Measure(*clip);
    EXPECT_EQ(level.nonFinite, 0);
    EXPECT_GT(level.rms, 0.05);
    EXPECT_LT(level.peak, 0.99f);
    EXPECT_GE(clip->Length(), 20.0);
    EXPECT_LE(clip->Length(), 40.0);
    const synth::Song song = synth::SongBook::For(GetParam());
    // A beat is 60 / bpm seconds and a step a quarter of it: at 44100 Hz and 150 bpm, 44100 * 0.4
    // / 4 = 4410 frames. Rounding comes before multiplying by the steps, so each step is a whole
    // number of frames.
    const auto step = std::lround(synth::kSynthRate * 60.0 / song.bpm / 4.0);
    // Each chord lasts one bar.
    const auto bars = static_cast<long>(song.chords.size()) * song.repeats;
    EXPECT_EQ(clip->FrameCount(), step * 16 * bars);
}

TEST_P(AudioMusicTest, LoopSeamIsNoRougherThanTheMusicItself) {
    const auto clip = Track();
    ASSERT_TRUE(clip);
    const Seam seam = MeasureSeam(*clip);
    EXPECT_LE(seam.across, seam.typicalLoudInside) << "largest inside step " << seam.largestInside;
}

TEST_P(AudioMusicTest, LoopSeamCarriesSoundAcrossRatherThanFadingToSilence) {
    // The last bar runs into the first: both ends are playing, not faded out and in.
    const auto clip = Track();
    ASSERT_TRUE(clip);
    const auto samples = clip->Samples();
    // A twentieth of a second in both channels: at 44100 Hz, 2205 frames or 4410 samples.
    const std::size_t window = static_cast<std::size_t>(synth::kSynthRate / 20) * 2;
    double head = 0.0, tail = 0.0;
    for (std::size_t i = 0; i < window; ++i) {
        head += std::abs(samples[i]);
        tail += std::abs(samples[samples.size() - 1 - i]);
    }
    // Dividing by the window gives the mean absolute level, so a lone spike cannot stand in for
    // sustained sound as easily as with a peak.
    EXPECT_GT(head / window, 0.01);
    EXPECT_GT(tail / window, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Tracks, AudioMusicTest, testing::ValuesIn(kMusicIndices),
                         [](const testing::TestParamInfo<MusicIndex>& info) {
                             // gtest accepts only letters, digits and underscores in these names,
                             // and they must be unique; music_battle_2 fits.
                             return SoundBank::ClipName(info.param);
                         });

}  // namespace
}  // namespace aura
