/*
 * Mixes a fixed set of voices into interleaved stereo floats. Play claims a slot and returns an id
 * made of its index and generation; later calls look the voice up by that id and change its
 * settings or state, and Mix reads them under the same mutex. Volume, pause and stop calls only
 * set targets, while the gains applied to the samples move toward them a little per frame, so a
 * stopped voice sounds on briefly. The voices are summed first, then scaled by the output gain and
 * soft-clipped.
 */
#include "platform/audio/audio_mixer.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/system/log.hpp"

namespace platform {
namespace {

// Positions keep whole clip frames in the upper 32 bits and the fraction in the lower 32, so frame
// 1.5 is stored as 3 << 31.
constexpr int kFractionBits = 32;
constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << kFractionBits) - 1;
constexpr double kFractionOne = static_cast<double>(std::uint64_t{1} << kFractionBits);
constexpr float kFractionScale = 1.0f / static_cast<float>(std::uint64_t{1} << kFractionBits);
constexpr int kFallbackSampleRate = 48000;

// Sums below the knee pass unchanged (so quiet mixes stay exact); above it they bend smoothly
// toward full scale instead of wrapping or clipping hard.
constexpr float kSoftClipKnee = 0.75f;

float SoftClip(float x) {
    const float magnitude = std::fabs(x);
    if (magnitude <= kSoftClipKnee) return x;
    const float headroom = 1.0f - kSoftClipKnee;
    // The curve leaves the knee with slope 1, so there is no corner, and it approaches 1 from
    // below: an input of 1.0 gives 0.75 + 0.25 * tanh(1), about 0.94.
    const float bent = kSoftClipKnee + headroom * std::tanh((magnitude - kSoftClipKnee) / headroom);
    return std::copysign(bent, x);
}

// Lands exactly on the target instead of stepping past it, which is what lets the mixing code
// compare gains with 0.0f directly.
float Approach(float current, float target, float maxStep) {
    if (current < target) return std::min(current + maxStep, target);
    return std::max(current - maxStep, target);
}

// NaN lands on the low end, so a bad value mutes instead of poisoning the mix.
float ClampOrLow(float value, float low, float high) {
    if (!(value > low)) return low;
    return std::min(value, high);
}

}  // namespace

AudioMixer::AudioMixer(int sampleRate) {
    if (sampleRate <= 0) {
        Log::Error("Audio mixer: sample rate " + std::to_string(sampleRate) + " is not positive, using " +
                   std::to_string(kFallbackSampleRate));
        sampleRate = kFallbackSampleRate;
    }
    sampleRate_ = sampleRate;
    // A full-scale fade at 48000 Hz takes 0.004 * 48000 = 192 frames, so the gain moves by 1/192
    // per frame.
    slewPerFrame_ = static_cast<float>(1.0 / (kDeclickSeconds * sampleRate_));
}

VoiceId AudioMixer::Play(std::shared_ptr<const AudioClip> clip, float volume, float pitch, bool loop) {
    if (!clip || clip->FrameCount() == 0) return {};
    std::lock_guard lock(mutex_);
    const int slot = SlotForNewVoice();
    if (slot < 0) return {};
    Voice& voice = voices_[static_cast<std::size_t>(slot)];
    // The step is computed before the next line moves the clip away. That assignment also releases
    // whatever clip the slot held before.
    voice.step = StepFor(*clip, pitch);
    voice.clip = std::move(clip);
    voice.position = 0;
    voice.volume = ClampOrLow(volume, 0.0f, 1.0f);
    // Starting the gain at the full volume skips the fade-in, so the attack of a sound is kept.
    voice.gain = voice.volume;
    voice.loop = loop;
    voice.state = VoiceState::Playing;
    // Zero is the default id's generation, so it must never name a voice.
    voice.generation = voice.generation + 1 == 0 ? 1 : voice.generation + 1;
    voice.startSerial = nextSerial_++;
    return VoiceId{static_cast<std::uint32_t>(slot), voice.generation};
}

void AudioMixer::Stop(VoiceId id) {
    std::lock_guard lock(mutex_);
    const int slot = LiveSlot(id);
    if (slot >= 0) voices_[static_cast<std::size_t>(slot)].state = VoiceState::Stopping;
}

void AudioMixer::Pause(VoiceId id) {
    std::lock_guard lock(mutex_);
    const int slot = LiveSlot(id);
    if (slot >= 0) voices_[static_cast<std::size_t>(slot)].state = VoiceState::Paused;
}

void AudioMixer::Resume(VoiceId id) {
    std::lock_guard lock(mutex_);
    const int slot = LiveSlot(id);
    if (slot >= 0) voices_[static_cast<std::size_t>(slot)].state = VoiceState::Playing;
}

void AudioMixer::SetVolume(VoiceId id, float volume) {
    std::lock_guard lock(mutex_);
    const int slot = LiveSlot(id);
    if (slot >= 0) voices_[static_cast<std::size_t>(slot)].volume = ClampOrLow(volume, 0.0f, 1.0f);
}

void AudioMixer::SetPitch(VoiceId id, float pitch) {
    std::lock_guard lock(mutex_);
    const int slot = LiveSlot(id);
    if (slot < 0) return;
    Voice& voice = voices_[static_cast<std::size_t>(slot)];
    voice.step = StepFor(*voice.clip, pitch);
}

void AudioMixer::SetLoop(VoiceId id, bool loop) {
    std::lock_guard lock(mutex_);
    const int slot = LiveSlot(id);
    if (slot >= 0) voices_[static_cast<std::size_t>(slot)].loop = loop;
}

bool AudioMixer::IsPlaying(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const int slot = LiveSlot(id);
    return slot >= 0 && voices_[static_cast<std::size_t>(slot)].state == VoiceState::Playing;
}

bool AudioMixer::IsPaused(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const int slot = LiveSlot(id);
    return slot >= 0 && voices_[static_cast<std::size_t>(slot)].state == VoiceState::Paused;
}

double AudioMixer::Position(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const int slot = LiveSlot(id);
    if (slot < 0) return 0.0;
    const Voice& voice = voices_[static_cast<std::size_t>(slot)];
    // Dividing by the clip's own rate gives clip time, not elapsed time: at pitch 2 it advances
    // two seconds per second played.
    return static_cast<double>(voice.position) / kFractionOne / voice.clip->SampleRate();
}

int AudioMixer::ActiveVoiceCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                          [](const Voice& voice) { return voice.state != VoiceState::Free; }));
}

void AudioMixer::SetMasterVolume(float volume) {
    std::lock_guard lock(mutex_);
    masterVolume_ = ClampOrLow(volume, 0.0f, 1.0f);
}

float AudioMixer::MasterVolume() const {
    std::lock_guard lock(mutex_);
    return masterVolume_;
}

void AudioMixer::PauseAll() {
    std::lock_guard lock(mutex_);
    allPaused_ = true;
}

void AudioMixer::ResumeAll() {
    std::lock_guard lock(mutex_);
    allPaused_ = false;
}

void AudioMixer::Mix(float* out, int frames) {
    if (frames <= 0) return;
    const auto samples = static_cast<std::size_t>(frames) * 2;
    // Silence is written before the early return below, so a fully paused mixer still hands over a
    // defined buffer.
    std::fill(out, out + samples, 0.0f);
    std::lock_guard lock(mutex_);
    // The voices freeze only once the output has faded to zero; until then they keep advancing
    // under the fade. A master volume of 0 alone does not stop them.
    if (allPaused_ && outputGain_ == 0.0f) return;
    for (Voice& voice : voices_) {
        if (voice.state != VoiceState::Free) MixVoice(voice, out, frames);
    }
    const float target = allPaused_ ? 0.0f : masterVolume_;
    for (std::size_t frame = 0; frame < samples; frame += 2) {
        outputGain_ = Approach(outputGain_, target, slewPerFrame_);
        out[frame] = SoftClip(out[frame] * outputGain_);
        out[frame + 1] = SoftClip(out[frame + 1] * outputGain_);
    }
}

// The caller must already hold the mutex, which is not recursive. Stopping voices do not count as
// live, so a stopped id goes stale before its fade has finished.
int AudioMixer::LiveSlot(VoiceId id) const {
    if (id.index >= voices_.size()) return -1;
    const Voice& voice = voices_[id.index];
    const bool live = voice.state == VoiceState::Playing || voice.state == VoiceState::Paused;
    // The generation tells apart voices that used the same slot: an id with generation 3 no longer
    // matches once a new Play has raised the slot to 4.
    return live && voice.generation == id.generation ? static_cast<int>(id.index) : -1;
}

int AudioMixer::SlotForNewVoice() const {
    int fading = -1;
    int oldestOneShot = -1;
    for (int slot = 0; slot < kMaxVoices; ++slot) {
        const Voice& voice = voices_[static_cast<std::size_t>(slot)];
        // An index of -1 means no candidate yet, so the first voice considered is accepted.
        const auto olderThan = [&](int other) {
            return other < 0 || voice.startSerial < voices_[static_cast<std::size_t>(other)].startSerial;
        };
        if (voice.state == VoiceState::Free) return slot;
        if (voice.state == VoiceState::Stopping) {
            // Fading voices are preferred because they are about to end anyway. Paused one-shots
            // count as ordinary one-shots below and can be replaced too.
            if (olderThan(fading)) fading = slot;
        } else if (!voice.loop && olderThan(oldestOneShot)) {
            oldestOneShot = slot;
        }
    }
    return fading >= 0 ? fading : oldestOneShot;
}

std::uint64_t AudioMixer::StepFor(const AudioClip& clip, float pitch) const {
    const double speed = static_cast<double>(clip.SampleRate()) / sampleRate_ * ClampOrLow(pitch, kMinPitch, kMaxPitch);
    // A 24000 Hz clip on a 48000 Hz output at pitch 1 steps by half a frame, 1 << 31. The minimum
    // of 1 keeps a step that rounds to zero from holding a voice in place forever.
    return std::max<std::uint64_t>(1, static_cast<std::uint64_t>(std::llround(speed * kFractionOne)));
}

// Adds one voice to the buffer by linear interpolation between neighbouring clip frames. It
// expects a non-empty clip and a position below the clip's end, and it keeps the position there on
// wrapping, so the current frame can be read without a bounds check.
void AudioMixer::MixVoice(Voice& voice, float* out, int frames) const {
    const AudioClip& clip = *voice.clip;
    const float* samples = clip.Samples().data();
    const auto channels = static_cast<std::uint64_t>(clip.Channels());
    const auto frameCount = static_cast<std::uint64_t>(clip.FrameCount());
    const std::uint64_t end = frameCount << kFractionBits;
    const std::uint64_t rightOffset = channels - 1;  // a mono clip feeds both sides
    for (int frame = 0; frame < frames; ++frame) {
        const float target = voice.state == VoiceState::Playing ? voice.volume : 0.0f;
        voice.gain = Approach(voice.gain, target, slewPerFrame_);
        // The state test matters: a playing voice at volume 0 also has zero gain, but it must keep
        // advancing and end on time.
        if (voice.gain == 0.0f && voice.state != VoiceState::Playing) {
            // A stopped voice ends here; a paused one holds. The clip is let go only when the slot is
            // reused, on the game thread, so this thread never frees memory.
            if (voice.state == VoiceState::Stopping) voice.state = VoiceState::Free;
            return;
        }
        const std::uint64_t index = voice.position >> kFractionBits;
        const float fraction = static_cast<float>(voice.position & kFractionMask) * kFractionScale;
        // Past the last frame a loop reads its first frame, which makes the wrap seamless; a one-shot
        // reads silence.
        const float* current = samples + index * channels;
        const float* next = nullptr;
        if (index + 1 < frameCount) {
            next = current + channels;
        } else if (voice.loop) {
            next = samples;
        }
        const float nextLeft = next ? next[0] : 0.0f;
        const float nextRight = next ? next[rightOffset] : 0.0f;
        // With a fraction of 0.25, a current sample of 0.2 and a next one of 0.6, the result is
        // 0.3.
        const float left = current[0] + (nextLeft - current[0]) * fraction;
        const float right = current[rightOffset] + (nextRight - current[rightOffset]) * fraction;
        out[2 * frame] += left * voice.gain;
        out[2 * frame + 1] += right * voice.gain;

        voice.position += voice.step;
        if (voice.position >= end) {
            if (!voice.loop) {
                voice.state = VoiceState::Free;
                return;
            }
            // The remainder is used because one step can be longer than a short clip: in a 3-frame
            // loop, stepping from 0 by 8 frames lands on frame 2.
            voice.position %= end;
        }
    }
}

}  // namespace platform
