/*
 * Checks raw samples and wraps them in a shared clip that cannot be changed afterwards. Creation
 * goes through the factory because the constructor assumes its arguments have already been
 * checked.
 */
#include "platform/audio/audio_clip.hpp"

#include <cmath>
#include <utility>

#include "platform/system/log.hpp"

namespace platform {

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, std::vector<float> samples, int channels,
                                                   int sampleRate) {
    if (channels != 1 && channels != 2) {
        Log::Error("Audio clip '" + name + "': " + std::to_string(channels) + " channels (1 or 2 supported)");
        return nullptr;
    }
    if (sampleRate <= 0) {
        Log::Error("Audio clip '" + name + "': sample rate " + std::to_string(sampleRate) + " is not positive");
        return nullptr;
    }
    // The channel check has to come first, since zero channels would make this a division by zero.
    if (samples.size() % static_cast<std::size_t>(channels) != 0) {
        Log::Error("Audio clip '" + name + "': " + std::to_string(samples.size()) +
                   " samples do not make whole stereo frames");
        return nullptr;
    }
    for (float& sample : samples) {
        if (!std::isfinite(sample)) sample = 0.0f;
    }
    // The constructor is private, so std::make_shared could not call it.
    return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), std::move(samples), channels, sampleRate));
}

// The frame count reads the member, not the moved-from parameter, and relies on samples_ being
// declared first.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      channels_(channels),
      sampleRate_(sampleRate),
      frameCount_(static_cast<int>(samples_.size() / static_cast<std::size_t>(channels))) {}

}  // namespace platform
