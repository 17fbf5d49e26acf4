#pragma once
// A small stereo room (parallel damped combs into allpasses) for the announcer and the music. It can
// run over a loop as a circle, so a looping track's tail flows back into its own beginning.
#include <span>
#include <vector>

namespace aura::synth {

class Reverb {
public:
    /// `roomSize` 0..1 sets the decay; `damping` 0..1 darkens the tail; `wet` is the level added.
    Reverb(int sampleRate, float roomSize, float damping, float wet);

    /// Adds the room to interleaved stereo `frames` in place, starting from silence.
    void ProcessOnce(std::span<float> frames);
    /// Treats `frames` as one period of an endless loop: the room is run over it once to settle and
    /// then again to write, so the end of the clip carries its tail into the start.
    void ProcessLoop(std::span<float> frames);

private:
    struct Comb {
        std::vector<float> line;
        std::size_t at = 0;
        float store = 0.0f;
    };
    struct Allpass {
        std::vector<float> line;
        std::size_t at = 0;
    };

    void Run(std::span<float> frames, bool write);
    float Channel(std::vector<Comb>& combs, std::vector<Allpass>& allpasses, float input);

    std::vector<Comb> combs_[2];
    std::vector<Allpass> allpasses_[2];
    float feedback_;
    float damping_;
    float wet_;
};

}  // namespace aura::synth
