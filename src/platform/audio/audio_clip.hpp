#pragma once
// A sound the game synthesized at start-up: immutable PCM that any number of voices play at once.
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

class AudioClip {
public:
    /// Builds a clip from interleaved samples (nominally -1..1; left, right for stereo).
    /// Returns null, after logging an error that names the clip, when `channels` is not 1 or 2,
    /// `sampleRate` is not positive, or the samples do not divide into whole frames; the caller then
    /// plays nothing. Non-finite samples are stored as 0 so that one bad value cannot silence the mix.
    /// An empty clip is valid: it has no length and never plays.
    static std::shared_ptr<const AudioClip> Create(std::string name, std::vector<float> samples, int channels,
                                                   int sampleRate);

    const std::string& Name() const { return name_; }
    /// 1 (mono) or 2 (interleaved stereo).
    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    int FrameCount() const { return frameCount_; }
    /// Seconds at pitch 1.
    double Length() const { return static_cast<double>(frameCount_) / sampleRate_; }
    /// FrameCount() * Channels() interleaved samples; valid as long as the clip lives.
    std::span<const float> Samples() const { return samples_; }

private:
    AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate);

    std::string name_;
    std::vector<float> samples_;
    int channels_ = 1;
    int sampleRate_ = 1;
    int frameCount_ = 0;
};

}  // namespace platform
