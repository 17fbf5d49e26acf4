#pragma once
// A fighter's sound player: one source per sound of its power level's list.
#include <vector>

#include "core/engine_names.hpp"
#include "data/sound_data.hpp"
#include "ui/sound.hpp"

namespace aura {

/// A component on the fighter's object, called by the fighter and its states. Whether it sounds at all
/// is fixed when the fighter is made (InitAudio): muted then, it stays silent for its whole life.
class AudioHandle : public Component {
public:
    /// One per entry of the list given to InitAudio, in list order.
    std::vector<Sound> sounds;
    /// The sound switch was off when the fighter was made; every operation then does nothing.
    bool isMute = false;

    /// When the fighter is made, with its starting level's list. Unless muted, makes one child object
    /// per entry (the fighter object's name + "_sound_" + i) with a source for it.
    void InitAudio(const std::vector<SoundData>& _soundList);
    /// On a power-level change: entry i of the new list takes over source i. The lists of one fighter's
    /// levels line up; a list of another length is logged and only the common entries change.
    void LoadAudio(const std::vector<SoundData>& _soundList);
    /// Play, Stop or StopSmooth on the first sound of that index; nothing when the list has none.
    void PlaySound(SoundIndex _index);
    void StopSound(SoundIndex _index);
    void StopSoundSmooth(SoundIndex _index);
    /// The fight pausing and resuming: every sound of the handle, whatever the index.
    void PauseSound(SoundIndex _index);
    void ResumeSound(SoundIndex _index);

private:
    Sound* Find(SoundIndex index);
};

}  // namespace aura
