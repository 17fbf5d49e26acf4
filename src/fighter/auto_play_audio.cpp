#include "fighter/auto_play_audio.hpp"

#include <algorithm>

#include "fighter/effect_pool.hpp"

namespace aura {

void AutoPlayAudio::Awake() {
    source_ = gameObject().AddComponent<platform::AudioSource>(engine().Audio());
}

void AutoPlayAudio::OnSpawned() {
    platform::AudioSource* source = source_.Get();
    if (source && clip && !(isMuted && isMuted())) {
        source->SetClip(clip);
        source->SetVolume(volume);
        source->SetPitch(pitch);
        source->SetLoop(false);
        source->Play();
    }
    // A lowered pitch plays the clip for longer; the object must not be taken back mid-sound.
    const double soundLength = clip ? clip->Length() / std::max(pitch, platform::AudioMixer::kMinPitch) : 0.0;
    ReturnToPool(gameObject(), std::max(lifeTime, static_cast<float>(soundLength)));
}

}  // namespace aura
