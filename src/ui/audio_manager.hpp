#pragma once
// Plays the interface sounds and the background music, obeying the player's sound and music switches.
#include <vector>

#include "core/singleton_mono.hpp"
#include "ui/menu_sound.hpp"
#include "ui/music.hpp"

namespace aura {

/// A singleton component of the main scene. `sounds` and `musics` are set with the scene (SoundBank
/// gives the shipped lists) before the first frame; the manager gives each entry a source of its own
/// when it starts, on a child named "sound_" + i or "music_" + i, living as long as the manager's object.
class AudioManager : public SingletonMono<AudioManager> {
public:
    std::vector<MenuSound> sounds;
    std::vector<Music> musics;
    /// The track last started.
    MusicIndex currentMusic = MusicIndex::None;

    /// Plays the first entry of `sounds` with that index from its beginning, unless the sound switch is
    /// off. No entry (or no source yet): nothing.
    void PlaySound(MenuSoundIndex _index);
    /// Restarts the first track with that index and makes it the current one, unless the music switch is
    /// off. Another track that is playing goes on; the caller stops it first.
    void PlayMusic(MusicIndex _index);
    /// Stops the current track, whatever the music switch says.
    void StopMusic();

protected:
    void Start() override;
};

}  // namespace aura
