#pragma once
// One interface sound of AudioManager: a click, a stinger or an announcer's call.
#include "ui/audio_entry.hpp"
#include "ui/menu_sound_index.hpp"

namespace aura {

class MenuSound : public AudioEntry {
public:
    MenuSound() : AudioEntry(0.7f) {}

    MenuSoundIndex soundIndex = MenuSoundIndex::None;

    /// Plays once per call; the source is not looped.
    void SetSource(platform::AudioSource* target) { AudioEntry::SetSource(target, false); }
};

}  // namespace aura
