#pragma once
// Every clip the game plays, synthesized by our own code and found by name: the fighters' combat
// sounds ("sfx_" + the SoundIndex name in lower case, as the combat data names them), the interface
// sounds ("ui_" + the MenuSoundIndex name) and the music ("music_" + the MusicIndex name).
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.hpp"
#include "data/sound_index.hpp"
#include "platform/audio/audio_clip.hpp"
#include "ui/menu_sound_index.hpp"
#include "ui/music.hpp"
#include "ui/menu_sound.hpp"
#include "ui/music_index.hpp"

namespace aura {

/// One per engine (Singleton). A clip is made the first time it is asked for and then shared by every
/// source that plays it; Preload makes them up front (the boot does so behind its loading panel). The
/// samples are the same on every run and every machine.
class SoundBank : public Singleton<SoundBank> {
public:
    static std::string ClipName(SoundIndex index);
    static std::string ClipName(MenuSoundIndex index);
    static std::string ClipName(MusicIndex index);
    /// Every name Clip answers, fighter sounds first, music last.
    static std::vector<std::string> ClipNames();

    /// The clip of that name. An empty name means silence and answers null quietly; an unknown name
    /// answers null and logs one error naming it (once per name).
    std::shared_ptr<const platform::AudioClip> Clip(std::string_view name);
    std::shared_ptr<const platform::AudioClip> Clip(SoundIndex index) { return Clip(ClipName(index)); }
    std::shared_ptr<const platform::AudioClip> Clip(MenuSoundIndex index) { return Clip(ClipName(index)); }
    std::shared_ptr<const platform::AudioClip> Clip(MusicIndex index) { return Clip(ClipName(index)); }

    /// Synthesizes every effect and interface clip, and the music too when `music` is set.
    void Preload(bool music);

    /// The interface sounds and tracks the main scene gives AudioManager: one entry per index, each at
    /// its mixing level. The tracks carry only their clip's name and are synthesized on first play.
    std::vector<MenuSound> MenuSounds();
    std::vector<Music> Musics();

private:
    std::map<std::string, std::shared_ptr<const platform::AudioClip>, std::less<>> clips_;
};

}  // namespace aura
