/*
 * Drives one audio source from one SoundData record. Clip and loop flag are applied whenever the
 * data or the source changes, in either order, while volume and pitch are applied at each Play.
 * Play, Stop and StopSmooth first cancel a pending fade, and without a source every playback call
 * does nothing.
 */
#include "ui/sound.hpp"

#include "platform/tween/transform_tweens.hpp"
#include "platform/tween/tween_manager.hpp"
#include "ui/sound_bank.hpp"

namespace aura {

void Sound::SetSoundData(SoundData data) {
    soundData = std::move(data);
    ApplyClip();
}

void Sound::SetSource(platform::AudioSource* target) {
    source = target;
    ApplyClip();
}

void Sound::ApplyClip() {
    platform::AudioSource* player = source.Get();
    if (!player) return;
    player->SetClip(SoundBank::I().Clip(soundData.clip));
    player->SetLoop(soundData.isLoop);
}

void Sound::CancelFade() { fade_.Kill(); }

void Sound::Play() {
    // A fade left running would keep lowering the volume and then stop the new playback.
    CancelFade();
    platform::AudioSource* player = source.Get();
    if (!player) return;
    // Needed on every Play, because StopSmooth leaves the source's volume at 0.
    player->SetVolume(soundData.volume);
    player->SetPitch(soundData.pitch);
    player->Play();
}

void Sound::Stop() {
    CancelFade();
    if (platform::AudioSource* player = source.Get()) player->Stop();
}

void Sound::StopSmooth() {
    CancelFade();
    platform::AudioSource* player = source.Get();
    if (!player) return;
    // The lambdas hold a raw player pointer, so the tween is tied to the player's object.
    fade_ = platform::TieToObject(player->engine().Tweens().To([player] { return player->volume(); },
                                                                 [player](float v) { player->SetVolume(v); }, 0.0f,
                                                                 kSmoothStopSeconds),
                                  player->gameObject())
                .SetEase(platform::Ease::Linear)
                .OnComplete([player] { player->Stop(); });
}

void Sound::Pause() {
    if (platform::AudioSource* player = source.Get()) player->Pause();
}

void Sound::Resume() {
    if (platform::AudioSource* player = source.Get()) player->UnPause();
}

}  // namespace aura
