#pragma once
// The engine's software mixer. It does all mixing itself, so that pitch works on every backend and a
// headless run produces exactly the samples a device would play, without a sound card.
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>

#include "platform/audio/audio_clip.hpp"

namespace platform {

/// Names one playing voice. A default VoiceId names none; an id whose voice has ended (or whose slot
/// has since been reused) is stale, and every AudioMixer call ignores it.
struct VoiceId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    friend bool operator==(const VoiceId&, const VoiceId&) = default;
};

/// Owned by the engine, one per run, built at the output device's sample rate (any rate headless).
/// Threads: the game thread calls everything except Mix; a device's thread calls Mix. Each call is
/// atomic with respect to Mix; batch several under AudioDevice::Locked when they must land on the same
/// sample. Without a device the engine calls Mix itself, so voices still advance and end.
class AudioMixer {
public:
    /// Voices sounding at once; a Play beyond this drops the oldest one-shot voice.
    static constexpr int kMaxVoices = 48;
    /// Fades on Stop, Pause, Resume, volume changes and PauseAll take at most this long (full scale),
    /// so none of them clicks.
    static constexpr double kDeclickSeconds = 0.004;
    static constexpr float kMinPitch = 1.0f / 64.0f;
    static constexpr float kMaxPitch = 8.0f;

    /// `sampleRate` is the output rate in Hz; a non-positive rate logs an error and 48000 is used.
    explicit AudioMixer(int sampleRate);
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    int SampleRate() const { return sampleRate_; }

    /// Starts `clip` from its first frame at `volume` (clamped to 0..1, applied at once, no fade-in)
    /// and `pitch` (playback speed, clamped to kMinPitch..kMaxPitch). A looping voice wraps
    /// seamlessly; a one-shot ends after its last frame. Returns a default VoiceId, playing nothing,
    /// for a null or empty clip, or when every voice is taken by a loop.
    /// The mixer keeps a reference to the clip while the voice's slot holds it.
    VoiceId Play(std::shared_ptr<const AudioClip> clip, float volume = 1.0f, float pitch = 1.0f, bool loop = false);
    /// Fades the voice out and ends it; the id is stale at once.
    void Stop(VoiceId id);
    /// Fades the voice out and holds it; Position stops moving once the fade is done.
    void Pause(VoiceId id);
    /// Fades a paused voice back in from where it was held.
    void Resume(VoiceId id);
    void SetVolume(VoiceId id, float volume);
    void SetPitch(VoiceId id, float pitch);
    /// Clearing loop on a looping voice lets it play to the end of the clip and end there.
    void SetLoop(VoiceId id, bool loop);

    /// True while the voice is sounding: started, not ended, not stopped, not paused by Pause.
    /// PauseAll does not change it.
    bool IsPlaying(VoiceId id) const;
    /// True between Pause and Resume.
    bool IsPaused(VoiceId id) const;
    /// Seconds into the clip (wrapping with a loop); 0 for a stale id.
    double Position(VoiceId id) const;
    /// Voices holding a slot, counting those still fading out after Stop.
    int ActiveVoiceCount() const;

    /// Scales the whole mix (clamped to 0..1).
    void SetMasterVolume(float volume);
    float MasterVolume() const;
    /// Fades the whole output out and then holds every voice where it is (the game calls it when
    /// the window loses focus); voices paused one by one stay paused after ResumeAll.
    void PauseAll();
    void ResumeAll();

    /// Writes `frames` interleaved stereo frames at SampleRate() to `out` (overwriting it) and
    /// advances every voice by that much. Never allocates or frees, so a device thread may call it.
    void Mix(float* out, int frames);

private:
    enum class VoiceState { Free, Playing, Paused, Stopping };

    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        std::uint64_t position = 0;  // clip frames, 32.32 fixed point so loops wrap without drift
        std::uint64_t step = 0;      // position advance per output frame
        float volume = 1.0f;
        float gain = 0.0f;  // what is applied now; slews toward volume (or 0) to declick
        bool loop = false;
        VoiceState state = VoiceState::Free;
        std::uint32_t generation = 0;
        std::uint64_t startSerial = 0;  // orders voices by age for the voice limit
    };

    /// Index of the live (Playing or Paused) voice named by `id`, or -1.
    int LiveSlot(VoiceId id) const;
    /// A slot for a new voice: a free one, else one fading out, else the oldest one-shot; -1 if none.
    int SlotForNewVoice() const;
    std::uint64_t StepFor(const AudioClip& clip, float pitch) const;
    void MixVoice(Voice& voice, float* out, int frames) const;

    mutable std::mutex mutex_;
    int sampleRate_ = 48000;
    float slewPerFrame_ = 1.0f;
    std::array<Voice, kMaxVoices> voices_;
    std::uint64_t nextSerial_ = 0;
    float masterVolume_ = 1.0f;
    float outputGain_ = 1.0f;  // master volume as applied now, slewing like a voice's gain
    bool allPaused_ = false;
};

}  // namespace platform
