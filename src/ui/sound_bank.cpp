/*
 * Turns sound indices into clip names, and names into synthesized clips that it caches. An index
 * becomes a prefixed lower-case name, and Clip finds the recipe again by building the same names
 * and comparing, so naming and lookup share one rule. Whatever Clip produces, null included, stays
 * in clips_ for later requests. Preload and MenuSounds fill that cache early, while Musics hands
 * out names only and leaves it alone.
 */
#include "ui/sound_bank.hpp"

#include <cctype>
#include <optional>

#include "platform/system/log.hpp"
#include "ui/synth/effect_synth.hpp"
#include "ui/synth/menu_synth.hpp"
#include "ui/synth/music_synth.hpp"

namespace aura {
namespace {

std::string_view MenuSoundName(MenuSoundIndex index) {
    switch (index) {
        case MenuSoundIndex::BACK: return "BACK";
        case MenuSoundIndex::FIGHT: return "FIGHT";
        case MenuSoundIndex::READY: return "READY";
        case MenuSoundIndex::KO: return "KO";
        case MenuSoundIndex::CLICK: return "CLICK";
        case MenuSoundIndex::CHOOSE: return "CHOOSE";
        case MenuSoundIndex::SELECT_CHARACTER: return "SELECT_CHARACTER";
        case MenuSoundIndex::SELECT_MODE: return "SELECT_MODE";
        case MenuSoundIndex::GO: return "GO";
        case MenuSoundIndex::VICTORY: return "VICTORY";
        case MenuSoundIndex::LOSE: return "LOSE";
        case MenuSoundIndex::None: break;
    }
    return {};
}

std::string_view MusicName(MusicIndex index) {
    switch (index) {
        case MusicIndex::MAIN: return "MAIN";
        case MusicIndex::BATTLE_0: return "BATTLE_0";
        case MusicIndex::BATTLE_1: return "BATTLE_1";
        case MusicIndex::BATTLE_2: return "BATTLE_2";
        case MusicIndex::None: break;
    }
    return {};
}

/// `prefix` + the lower-cased enumerator name; empty when the name is (a value outside the enumeration).
std::string Named(std::string_view prefix, std::string_view name) {
    // Without this, None would become a bare prefix such as "ui_", which Clip would log as unknown
    // instead of treating as silence.
    if (name.empty()) return {};
    std::string out(prefix);
    // tolower is undefined for negative values other than EOF, hence the inner cast. READY with
    // the prefix "ui_" gives "ui_ready".
    for (char c : name) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// ClipNames and Clip walk the fighter sounds from 1 to this value, so the enumerators must have no
// gaps, and an effect added after GROUND_SMASH stays unknown to both until this constant moves.
constexpr int kLastSound = static_cast<int>(SoundIndex::GROUND_SMASH);

/// Interface levels: announcements carry over the fight, clicks sit under the music.
float MenuVolume(MenuSoundIndex index) {
    switch (index) {
        case MenuSoundIndex::READY:
        case MenuSoundIndex::FIGHT:
        case MenuSoundIndex::GO:
        case MenuSoundIndex::KO: return 0.9f;
        case MenuSoundIndex::VICTORY:
        case MenuSoundIndex::LOSE: return 0.8f;
        default: return 0.7f;
    }
}

constexpr float kMusicVolume = 0.55f;

}  // namespace

std::string SoundBank::ClipName(SoundIndex index) {
    return index == SoundIndex::None ? std::string() : Named("sfx_", SoundIndexName(index));
}
std::string SoundBank::ClipName(MenuSoundIndex index) { return Named("ui_", MenuSoundName(index)); }
std::string SoundBank::ClipName(MusicIndex index) { return Named("music_", MusicName(index)); }

std::vector<std::string> SoundBank::ClipNames() {
    std::vector<std::string> names;
    for (int i = 1; i <= kLastSound; ++i) names.push_back(ClipName(static_cast<SoundIndex>(i)));
    for (MenuSoundIndex index : kMenuSoundIndices) names.push_back(ClipName(index));
    for (MusicIndex index : kMusicIndices) names.push_back(ClipName(index));
    return names;
}

std::shared_ptr<const platform::AudioClip> SoundBank::Clip(std::string_view name) {
    if (name.empty()) return nullptr;
    if (auto found = clips_.find(name); found != clips_.end()) return found->second;
    std::optional<synth::RenderedSound> sound;
    // Builds and compares candidate names until one matches, a cost paid only on a name's first
    // request. Once `sound` is set, this loop ends and the two below render nothing more.
    for (int i = 1; i <= kLastSound && !sound; ++i) {
        if (ClipName(static_cast<SoundIndex>(i)) == name) sound = synth::EffectSynth::Make(static_cast<SoundIndex>(i));
    }
    for (MenuSoundIndex index : kMenuSoundIndices) {
        if (!sound && ClipName(index) == name) sound = synth::MenuSynth::Make(index);
    }
    for (MusicIndex index : kMusicIndices) {
        if (!sound && ClipName(index) == name) sound = synth::MusicSynth::Make(index);
    }
    std::shared_ptr<const platform::AudioClip> clip;
    if (sound) {
        clip = platform::AudioClip::Create(std::string(name), std::move(sound->samples), sound->channels,
                                           synth::kSynthRate);
    } else {
        platform::Log::Error("sound bank: no clip named '" + std::string(name) + "'; it stays silent");
    }
    // A failed lookup is stored as null too, so the next request for that name returns at the
    // cache check without a new search or a second error.
    clips_.emplace(std::string(name), clip);
    return clip;
}

void SoundBank::Preload(bool music) {
    for (const std::string& name : ClipNames()) {
        // rfind at position 0 can match only at the start, which makes it a prefix test. The
        // returned pointer can be dropped because clips_ keeps the clip.
        if (music || name.rfind("music_", 0) != 0) Clip(name);
    }
}

std::vector<MenuSound> SoundBank::MenuSounds() {
    std::vector<MenuSound> entries;
    for (MenuSoundIndex index : kMenuSoundIndices) {
        MenuSound& entry = entries.emplace_back();
        entry.soundIndex = index;
        // Renders the clip here if it is not cached yet.
        entry.clip = Clip(index);
        entry.volume = MenuVolume(index);
    }
    return entries;
}

std::vector<Music> SoundBank::Musics() {
    std::vector<Music> entries;
    for (MusicIndex index : kMusicIndices) {
        Music& entry = entries.emplace_back();
        entry.musicIndex = index;
        entry.clipName = ClipName(index);
        entry.volume = kMusicVolume;
    }
    return entries;
}

}  // namespace aura
