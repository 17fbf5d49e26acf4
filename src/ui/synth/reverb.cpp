/*
 * Feeds the mono sum of each stereo frame into two banks of delay lines, one per side, and adds
 * what comes out. Within Channel the combs run side by side and make the decay, then the allpasses
 * run in series and smear it. The lines keep their contents between calls, which ProcessLoop
 * relies on.
 */
#include "ui/synth/reverb.hpp"

#include <array>

namespace aura::synth {
namespace {

// Mutually prime lengths (at 44.1 kHz) keep the combs from ringing together.
constexpr std::array<int, 4> kCombLengths{1116, 1277, 1422, 1557};
constexpr std::array<int, 2> kAllpassLengths{556, 341};
constexpr int kStereoSpread = 23;
constexpr float kAllpassGain = 0.5f;

std::size_t Scaled(int length, int sampleRate, int spread) {
    // Right-hand lines are 23 samples longer so the sides differ. The extra 1 leaves at least one
    // slot: 1116 gives 1117 left and 1140 right at 44100.
    return static_cast<std::size_t>((length + spread) * static_cast<long long>(sampleRate) / 44100 + 1);
}

}  // namespace

// Feedback is 0.98 at roomSize 1, still under 1, so the tail dies away; 0.6 gives 0.868.
Reverb::Reverb(int sampleRate, float roomSize, float damping, float wet)
    : feedback_(0.7f + 0.28f * roomSize), damping_(damping * 0.4f), wet_(wet) {
    for (int side = 0; side < 2; ++side) {
        for (int length : kCombLengths) {
            combs_[side].push_back(Comb{std::vector<float>(Scaled(length, sampleRate, side * kStereoSpread))});
        }
        for (int length : kAllpassLengths) {
            allpasses_[side].push_back(Allpass{std::vector<float>(Scaled(length, sampleRate, side * kStereoSpread))});
        }
    }
}

float Reverb::Channel(std::vector<Comb>& combs, std::vector<Allpass>& allpasses, float input) {
    float out = 0.0f;
    for (Comb& comb : combs) {
        // Reading before writing makes the delay the full line length; the low-pass kept in
        // `store` dulls each trip round the loop.
        const float delayed = comb.line[comb.at];
        comb.store = delayed * (1.0f - damping_) + comb.store * damping_;
        comb.line[comb.at] = input + comb.store * feedback_;
        comb.at = comb.at + 1 == comb.line.size() ? 0 : comb.at + 1;
        out += delayed;
    }
    for (Allpass& pass : allpasses) {
        const float delayed = pass.line[pass.at];
        pass.line[pass.at] = out + delayed * kAllpassGain;
        pass.at = pass.at + 1 == pass.line.size() ? 0 : pass.at + 1;
        out = delayed - out * kAllpassGain;
    }
    return out;
}

void Reverb::Run(std::span<float> frames, bool write) {
    // The combs sum four lines; scaling the feed keeps the tail near the dry level.
    constexpr float kFeed = 0.06f;
    for (std::size_t i = 0; i + 1 < frames.size(); i += 2) {
        const float mono = (frames[i] + frames[i + 1]) * kFeed;
        const float left = Channel(combs_[0], allpasses_[0], mono);
        const float right = Channel(combs_[1], allpasses_[1], mono);
        if (write) {
            frames[i] += left * wet_;
            frames[i + 1] += right * wet_;
        }
    }
}

void Reverb::ProcessOnce(std::span<float> frames) { Run(frames, true); }

void Reverb::ProcessLoop(std::span<float> frames) {
    // The first run must not write, or the second would add room to an already wet signal.
    Run(frames, false);
    Run(frames, true);
}

}  // namespace aura::synth
