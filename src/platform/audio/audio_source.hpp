#pragma once
// The per-object sound player the game's sound and music entries hold: one clip, its settings, and
// at most one voice of it in the mixer at a time.
#include <memory>

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_mixer.hpp"
#include "platform/object/component.hpp"

namespace platform {

class AudioSource : public Component {
public:
    /// `mixer` is the engine's and outlives every component (add it with AddComponent<AudioSource>(mixer)).
    explicit AudioSource(AudioMixer& mixer);

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    /// A different clip stops what is playing; Play starts the new one.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    float volume() const { return volume_; }
    /// 0..1 (clamped); reaches a playing voice at once (with the mixer's short declick fade).
    void SetVolume(float volume);
    float pitch() const { return pitch_; }
    /// Playback speed (clamped to the mixer's pitch range when played); reaches a playing voice at once.
    void SetPitch(float pitch);
    bool loop() const { return loop_; }
    void SetLoop(bool loop);

    /// Restarts the clip from its beginning; without a clip it only stops. On a source that is not
    /// active and enabled it logs a warning naming the object and plays nothing.
    void Play();
    void Stop();
    /// Holds the voice where it is; UnPause continues from there. Nothing happens when not playing.
    void Pause();
    void UnPause();
    /// True while the clip sounds: false once stopped, paused or played to its end.
    bool IsPlaying() const;
    /// Seconds into the clip while playing or paused; 0 otherwise.
    double Time() const;
    /// The clip's length in seconds at pitch 1; 0 without a clip.
    double ClipLength() const;

protected:
    /// The engine calls it when the source stops being active and enabled, and before destroying it,
    /// so a sound never outlives the object that played it.
    void OnDisable() override;

private:
    AudioMixer& mixer_;
    std::shared_ptr<const AudioClip> clip_;
    VoiceId voice_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
};

}  // namespace platform
