#pragma once
// A pooled sound effect: plays its clip each time the pool hands the object out, unless the fight
// is muted, and goes back to the pool once both its life time and the sound are over.
//
// The clip comes from the game's sound bank, which is built above this library: whoever sets the
// template up (the fight controller's effect registration) hands it over as a shared clip, and
// says how to read the fight's mute flag.
#include <functional>
#include <memory>

#include "core/engine_names.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_source.hpp"

namespace aura {

class AutoPlayAudio final : public Component {
public:
    /// Null plays nothing (the object still returns after `lifeTime`).
    std::shared_ptr<const platform::AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    float lifeTime = 1.0f;
    /// True while the fight is muted; none means never muted.
    std::function<bool()> isMuted;

    /// The source on this object that plays the clip; added when this component wakes.
    platform::AudioSource* Source() const { return source_.Get(); }

protected:
    void Awake() override;
    void OnSpawned() override;

private:
    Ref<platform::AudioSource> source_;
};

}  // namespace aura
