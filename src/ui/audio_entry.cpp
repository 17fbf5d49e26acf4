/*
 * Drives one platform source from an entry's clip, volume and pitch.
 */
#include "ui/audio_entry.hpp"

#include "ui/sound_bank.hpp"

namespace aura {

void AudioEntry::SetSource(platform::AudioSource* target, bool loop) {
    source = target;
    if (!target) return;
    target->SetClip(clip);
    target->SetLoop(loop);
}

void AudioEntry::Play() {
    platform::AudioSource* player = source.Get();
    if (!player) return;
    // SetSource handed over an unset clip, so the fetched one must reach the source before Play.
    if (!clip && !clipName.empty()) {
        clip = SoundBank::I().Clip(clipName);
        player->SetClip(clip);
    }
    player->SetVolume(volume);
    player->SetPitch(pitch);
    player->Play();
}

void AudioEntry::Stop() {
    if (platform::AudioSource* player = source.Get()) player->Stop();
}

}  // namespace aura
