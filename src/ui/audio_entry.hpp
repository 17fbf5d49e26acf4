#pragma once
// What an interface sound and a music track have in common: a clip, how loud and how fast to play it,
// and the source that plays it.
#include <memory>
#include <string>

#include "core/engine_names.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_source.hpp"

namespace aura {

/// Plain data with two operations; set up with the scene, given a source by AudioManager at start.
class AudioEntry {
public:
    std::shared_ptr<const platform::AudioClip> clip;
    /// A SoundBank clip fetched on the first Play while `clip` is unset: the music tracks take a moment
    /// to synthesize, so they are made when first heard rather than at start-up.
    std::string clipName;
    float volume = 1.0f;
    float pitch = 1.0f;
    /// Lives on a child of the manager's object, as long as the manager does.
    Ref<platform::AudioSource> source;

    /// Takes `target` as this entry's player and gives it the clip; `loop` makes it repeat.
    void SetSource(platform::AudioSource* target, bool loop);
    /// Volume and pitch from the entry, then the clip from its beginning. Nothing without a source.
    void Play();
    void Stop();

protected:
    explicit AudioEntry(float defaultVolume) : volume(defaultVolume) {}
};

}  // namespace aura
