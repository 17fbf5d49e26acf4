/*
 * Keeps a clip with its settings and forwards them to the mixer under the id of the last voice
 * started. The settings are stored here as well, so they survive between voices and apply to the
 * next Play. Calls with an ended or default id do nothing in the mixer.
 */
#include "platform/audio/audio_source.hpp"

#include <algorithm>
#include <utility>

#include "platform/system/log.hpp"

namespace platform {

AudioSource::AudioSource(AudioMixer& mixer) : mixer_(mixer) {}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    // Written so that NaN fails the comparison and becomes 0.
    volume_ = volume > 0.0f ? std::min(volume, 1.0f) : 0.0f;
    mixer_.SetVolume(voice_, volume_);
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = pitch;
    mixer_.SetPitch(voice_, pitch_);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    mixer_.SetLoop(voice_, loop_);
}

void AudioSource::Play() {
    // Stopping first keeps this source from losing track of a voice that still sounds.
    Stop();
    if (!IsActiveAndEnabled()) {
        Log::Warning("Audio source on '" + gameObject().name() + "' is inactive; Play ignored");
        return;
    }
    voice_ = mixer_.Play(clip_, volume_, pitch_, loop_);
}

void AudioSource::Stop() {
    mixer_.Stop(voice_);
    voice_ = {};
}

void AudioSource::Pause() { mixer_.Pause(voice_); }

void AudioSource::UnPause() { mixer_.Resume(voice_); }

bool AudioSource::IsPlaying() const { return mixer_.IsPlaying(voice_); }

double AudioSource::Time() const { return mixer_.Position(voice_); }

double AudioSource::ClipLength() const { return clip_ ? clip_->Length() : 0.0; }

void AudioSource::OnDisable() { Stop(); }

}  // namespace platform
