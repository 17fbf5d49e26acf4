#pragma once
// The settings dialog (dialog OnSetting): sliding switches for sound, music and vibration, and the way
// to the credits and the help. A knob on the positive side of its track shows the switch on, on the
// negative side off; flipping a switch mirrors the knob (x becomes -x).
//
// Lives on the pooled "OnSetting" object (SettingViewPrefab); the DialogManager calls Setup and the
// prefab's buttons call the handlers. The switches are DataManager's isSoundOn, isMusicOn and
// isVibrateOn and take effect at once; each change is flushed to storage.
#include "core/engine_names.hpp"
#include "platform/ui/text.hpp"
#include "ui/base_dialog.hpp"

namespace aura {

class SettingView : public BaseDialog {
public:
    /// A flip slides its knob over this long; set-up snaps a knob to its side faster.
    static constexpr float kSlideSeconds = 0.2f;
    static constexpr float kSnapSeconds = 0.05f;

    // Set by the prefab: the "ON"/"OFF" labels and the knobs of the three switches.
    Ref<platform::Text> LBL_SOUND;
    Ref<platform::Text> LBL_MUSIC;
    Ref<platform::Text> LBL_VIBRATE;
    Ref<GameObject> SOUND;
    Ref<GameObject> MUSIC;
    Ref<GameObject> VIBRATE;

    /// The three labels from the settings, then each knob brought to its side.
    void Setup(DialogParamsPtr dialogParams) override;

    /// Each brings its knob to the side of its stored setting over kSnapSeconds; a knob at x = 0 stays.
    void setsound();
    void setmusic();
    void setVIBRA();

    // --- handlers
    /// Slides the knob, flips the sound switch, then clicks: heard only when sound has just come on.
    void OnSoundChange();
    /// Stops the music, slides, clicks, flips the music switch; music on restarts the menu track from
    /// its beginning, music off leaves silence.
    void OnMusicChange();
    /// Slides, clicks, flips the vibration switch.
    void OnVibrateChange();
    /// The click; cover, then the credits. This dialog stays open underneath.
    void OnCredit();
    /// Closes this dialog, clicks, then shows the help dialog.
    void HELP();
    /// The click, then closes this dialog.
    void OnClose();

private:
    /// Moves `knob` to -x over `seconds` of unscaled time; a slide still running is finished first, so
    /// quick taps always land the knob on a side.
    void Mirror(GameObject& knob, float seconds);
    void Match(const Ref<GameObject>& knob, bool on);
};

}  // namespace aura
