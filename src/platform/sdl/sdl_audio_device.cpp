/*
 * Opens SDL_mixer's output and feeds it from an AudioMixer. OpenSdlAudioDevice settles the format
 * and installs Hook; from then on the audio thread calls Fill, which pulls stereo blocks from the
 * attached mixer and spreads them over the output's channels. The mixer pointer is shared between
 * threads and guarded by one mutex, which Attach, Detach and Lock take as well.
 */
#include "platform/sdl/sdl_audio_device.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/audio/audio_mixer.hpp"
#include "platform/system/log.hpp"

namespace platform {
namespace {

constexpr int kRequestedRate = 48000;
constexpr int kRequestedChannels = 2;
// About 11 ms at 48 kHz, so a hit is heard in the frame it lands.
constexpr int kRequestedChunkFrames = 512;

std::unique_ptr<AudioDevice> SoundOff(const std::string& reason) {
    Log::Info("Sound is off: " + reason);
    return nullptr;
}

std::string FormatName(Uint16 format) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%04x", static_cast<unsigned>(format));
    return text;
}

// Left and right for the output's channel `channel`: mono hears both, extra channels stay silent.
float ChannelSample(const float* stereoFrame, int channel, int channels) {
    if (channels == 1) return 0.5f * (stereoFrame[0] + stereoFrame[1]);
    return channel < 2 ? stereoFrame[channel] : 0.0f;
}

}  // namespace

SdlAudioDevice::SdlAudioDevice(int sampleRate, int channels) : sampleRate_(sampleRate), channels_(channels) {}

SdlAudioDevice::~SdlAudioDevice() {
    // SDL_mixer swaps the hook under its own device lock, so no Fill runs after this returns.
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The mixer is borrowed, not owned, so it must be detached before it is destroyed. A wrong rate is
// only warned about; nothing here resamples.
void SdlAudioDevice::Attach(AudioMixer* mixer) {
    if (mixer && mixer->SampleRate() != sampleRate_) {
        Log::Warning("Audio: a mixer at " + std::to_string(mixer->SampleRate()) + " Hz feeds a " +
                     std::to_string(sampleRate_) + " Hz output; every sound will play off pitch");
    }
    std::lock_guard lock(mutex_);
    mixer_ = mixer;
}

// Waits for a running Fill to finish, so once this returns the audio thread no longer uses the
// mixer.
void SdlAudioDevice::Detach() {
    std::lock_guard lock(mutex_);
    mixer_ = nullptr;
}

// While this is held, Fill waits, so hold it only briefly. The mutex is not recursive: calling
// Attach or Detach between Lock and Unlock on the same thread would deadlock.
void SdlAudioDevice::Lock() { mutex_.lock(); }

void SdlAudioDevice::Unlock() { mutex_.unlock(); }

void SdlAudioDevice::Hook(void* self, std::uint8_t* stream, int length) {
    static_cast<SdlAudioDevice*>(self)->Fill(stream, length);
}

void SdlAudioDevice::Fill(std::uint8_t* stream, int length) {
    // Zero bytes are silence in float samples. They remain when no mixer is attached, and in any
    // tail shorter than a whole frame.
    std::memset(stream, 0, static_cast<std::size_t>(length));
    std::lock_guard lock(mutex_);
    if (!mixer_) return;
    const int bytesPerFrame = static_cast<int>(sizeof(float)) * channels_;
    std::uint8_t* cursor = stream;
    // A stereo frame takes 8 bytes, so a request of 9600 bytes is 1200 frames, mixed in blocks of
    // 512, 512 and 176.
    for (int remaining = length / bytesPerFrame; remaining > 0;) {
        const int frames = std::min(remaining, kBlockFrames);
        mixer_->Mix(block_.data(), frames);
        for (int frame = 0; frame < frames; ++frame) {
            // The mixed block is stereo whatever the output has, hence the stride of 2 rather than
            // channels_.
            const float* stereo = block_.data() + 2 * frame;
            for (int channel = 0; channel < channels_; ++channel) {
                const float sample = ChannelSample(stereo, channel, channels_);
                // memcpy: SDL promises no alignment for the stream.
                std::memcpy(cursor, &sample, sizeof sample);
                cursor += sizeof sample;
            }
        }
        remaining -= frames;
    }
}

std::unique_ptr<AudioDevice> OpenSdlAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SoundOff(SDL_GetError());
    if (Mix_OpenAudio(kRequestedRate, AUDIO_F32SYS, kRequestedChannels, kRequestedChunkFrames) != 0) {
        // Copied before the subsystem is shut down, since later SDL calls may replace the error
        // text.
        const std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return SoundOff(reason);
    }
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    std::string problem;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0) {
        problem = Mix_GetError();
    } else if (format != AUDIO_F32SYS) {
        // Mix_OpenAudio lets SDL convert to whatever the hardware takes, so this is float unless
        // SDL_mixer itself changes.
        problem = "unexpected output sample format " + FormatName(format);
    } else if (rate <= 0 || channels <= 0) {
        problem = "output reports " + std::to_string(rate) + " Hz with " + std::to_string(channels) + " channels";
    }
    if (!problem.empty()) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return SoundOff(problem);
    }
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice(rate, channels));
    // The hook keeps a bare pointer to the device, which is why the destructor removes it before
    // anything else. No mixer is attached yet, so the first calls produce silence.
    Mix_HookMusic(&SdlAudioDevice::Hook, device.get());
    return device;
}

}  // namespace platform
