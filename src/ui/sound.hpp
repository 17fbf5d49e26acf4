#pragma once
// The runtime holder of one fighter sound: its entry from the combat data and the source that plays it.
#include "core/engine_names.hpp"
#include "data/sound_data.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/tween/tween_handle.hpp"

namespace aura {

/// Owned by its AudioHandle. The clip named by the entry comes from SoundBank; an empty or unknown
/// name leaves the source without a clip, so the sound stays silent.
class Sound {
public:
    /// Seconds StopSmooth takes to fade to silence.
    static constexpr float kSmoothStopSeconds = 0.4f;

    explicit Sound(SoundData data) : soundData(std::move(data)) {}

    SoundData soundData;
    /// Lives on a child of the fighter's object.
    Ref<platform::AudioSource> source;

    /// A new entry for the same source (a power-level change): new clip and looping.
    void SetSoundData(SoundData data);
    void SetSource(platform::AudioSource* target);
    /// Abandons an unfinished StopSmooth (its stop never comes), takes the entry's volume and pitch and
    /// starts from the beginning.
    void Play();
    void Stop();
    /// Fades the volume to 0 over kSmoothStopSeconds of game time, then stops.
    void StopSmooth();
    void Pause();
    void Resume();

private:
    void ApplyClip();
    void CancelFade();

    platform::TweenHandle fade_;
};

}  // namespace aura
