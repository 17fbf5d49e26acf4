/*
 * Gives a fighter one audio source per listed sound and routes requests to them by index.
 * InitAudio must run first: it reads the sound switch and builds the list that LoadAudio, Find and
 * the pause calls work on. LoadAudio swaps the data while keeping the sources.
 */
#include "ui/audio_handle.hpp"

#include <string>

#include "platform/system/log.hpp"
#include "save/data_manager.hpp"

namespace aura {

void AudioHandle::InitAudio(const std::vector<SoundData>& _soundList) {
    // A second call replaces the first set rather than leaving orphaned sources playing.
    for (Sound& sound : sounds) {
        // The source sits on a child object made for it alone, so destroying that object removes
        // both.
        if (platform::AudioSource* player = sound.source.Get()) engine().Destroy(&player->gameObject());
    }
    sounds.clear();
    // Read after the old set is gone, so a muted handle holds an empty list.
    isMute = !DataManager::I()->isSoundOn();
    if (isMute) return;
    sounds.reserve(_soundList.size());
    for (const SoundData& data : _soundList) sounds.emplace_back(data);
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        GameObject* holder = engine().CreateGameObject(gameObject().name() + "_sound_" + std::to_string(i),
                                                       &gameObject());
        sounds[i].SetSource(holder->AddComponent<platform::AudioSource>(engine().Audio()));
    }
}

void AudioHandle::LoadAudio(const std::vector<SoundData>& _soundList) {
    if (isMute) return;
    if (_soundList.size() != sounds.size()) {
        platform::Log::Error(gameObject().name() + ": new sound list has " + std::to_string(_soundList.size()) +
                             " entries, the fighter has " + std::to_string(sounds.size()) +
                             "; only the common ones change");
    }
    // With 5 new entries and 3 sounds, entries 0 to 2 are replaced and the last two are ignored.
    const std::size_t common = std::min(_soundList.size(), sounds.size());
    for (std::size_t i = 0; i < common; ++i) sounds[i].SetSoundData(_soundList[i]);
}

Sound* AudioHandle::Find(SoundIndex index) {
    if (isMute) return nullptr;
    // The first match wins; a later sound with the same index is reached only by pause and resume.
    for (Sound& sound : sounds) {
        if (sound.soundData.soundIndex == index) return &sound;
    }
    return nullptr;
}

void AudioHandle::PlaySound(SoundIndex _index) {
    if (Sound* sound = Find(_index)) sound->Play();
}

void AudioHandle::StopSound(SoundIndex _index) {
    if (Sound* sound = Find(_index)) sound->Stop();
}

void AudioHandle::StopSoundSmooth(SoundIndex _index) {
    if (Sound* sound = Find(_index)) sound->StopSmooth();
}

void AudioHandle::PauseSound(SoundIndex /*_index*/) {
    if (isMute) return;
    for (Sound& sound : sounds) sound.Pause();
}

void AudioHandle::ResumeSound(SoundIndex /*_index*/) {
    if (isMute) return;
    for (Sound& sound : sounds) sound.Resume();
}

}  // namespace aura
