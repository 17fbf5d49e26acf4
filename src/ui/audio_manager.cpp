/*
 * Starts and stops menu sounds and music tracks by searching their lists for an index. Start gives
 * each entry its source; until then an entry's Play does nothing. PlayMusic records the index that
 * StopMusic later looks up.
 */
#include "ui/audio_manager.hpp"

#include <string>

#include "save/data_manager.hpp"

namespace aura {
namespace {

platform::AudioSource* MakeSource(GameObject& parent, const std::string& name) {
    GameObject* holder = parent.engine().CreateGameObject(name, &parent);
    return holder->AddComponent<platform::AudioSource>(parent.engine().Audio());
}

// The member pointer names the field to compare, so one search serves both lists.
template <typename Entry, typename Index>
Entry* FindEntry(std::vector<Entry>& entries, Index Entry::*field, Index index) {
    for (Entry& entry : entries) {
        if (entry.*field == index) return &entry;
    }
    return nullptr;
}

}  // namespace

void AudioManager::Start() {
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        sounds[i].SetSource(MakeSource(gameObject(), "sound_" + std::to_string(i)));
    }
    for (std::size_t i = 0; i < musics.size(); ++i) {
        musics[i].SetSource(MakeSource(gameObject(), "music_" + std::to_string(i)));
    }
}

void AudioManager::PlaySound(MenuSoundIndex _index) {
    if (!DataManager::I()->isSoundOn()) return;
    if (MenuSound* entry = FindEntry(sounds, &MenuSound::soundIndex, _index)) entry->Play();
}

void AudioManager::PlayMusic(MusicIndex _index) {
    if (!DataManager::I()->isMusicOn()) return;
    if (Music* entry = FindEntry(musics, &Music::musicIndex, _index)) entry->Play();
    // Set even when no entry matched; StopMusic then finds nothing to stop.
    currentMusic = _index;
}

void AudioManager::StopMusic() {
    // Skipping the switch lets a track started earlier be stopped after music is turned off.
    if (Music* entry = FindEntry(musics, &Music::musicIndex, currentMusic)) entry->Stop();
}

}  // namespace aura
