#pragma once
// Sound output through SDL_mixer. SDL_mixer only carries our mixed samples to the device (through
// its music hook); it plays no sound of its own.
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>

#include "platform/audio/audio_device.hpp"

namespace platform {

class SdlAudioDevice final : public AudioDevice {
public:
    /// Closes the output and releases the audio subsystem it took.
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    /// `mixer` should be built at SampleRate(); until Attach, and after Detach, the output is silent.
    void Attach(AudioMixer* mixer) override;
    void Detach() override;
    int SampleRate() const override { return sampleRate_; }

private:
    friend std::unique_ptr<AudioDevice> OpenSdlAudioDevice();

    SdlAudioDevice(int sampleRate, int channels);

    void Lock() override;
    void Unlock() override;

    /// Runs on SDL's audio thread; `self` is the device.
    static void Hook(void* self, std::uint8_t* stream, int length);
    void Fill(std::uint8_t* stream, int length);

    // Mixing goes through a fixed block so the audio thread never allocates, whatever the device asks.
    static constexpr int kBlockFrames = 512;

    // SDL_LockAudio would lock the legacy device, not the one SDL_mixer opens, so the hook and the
    // game thread share this instead.
    std::mutex mutex_;
    AudioMixer* mixer_ = nullptr;
    int sampleRate_ = 0;
    int channels_ = 2;
    std::array<float, kBlockFrames * 2> block_{};
};

/// Opens the default sound output as float samples: 48 kHz stereo is asked, the device may settle
/// on another rate or channel count (a mono output gets the stereo mix folded, extra channels stay
/// silent). Returns null after one Info line "Sound is off: <reason>" when it cannot, so the game
/// goes on silently. Initialises SDL's audio subsystem itself; one device at a time.
std::unique_ptr<AudioDevice> OpenSdlAudioDevice();

}  // namespace platform
