#pragma once
// One music track of AudioManager.
#include "ui/audio_entry.hpp"
#include "ui/music_index.hpp"

namespace aura {

class Music : public AudioEntry {
public:
    Music() : AudioEntry(1.0f) {}

    MusicIndex musicIndex = MusicIndex::None;

    /// Tracks always loop.
    void SetSource(platform::AudioSource* target) { AudioEntry::SetSource(target, true); }
};

}  // namespace aura
