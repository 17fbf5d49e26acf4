#pragma once
// The overlay that covers a view change: a full-screen panel that fades in before a switch and out
// after it. One instance, built with the boot scene and kept across scenes, reached as
// GlobalGUI::I()->loadUIView. Inactive and transparent at rest; while shown it takes every tap, so a
// second button cannot start a second switch under the cover.
//
// Its fades run on unscaled time: a screen may ask for the cover while the fight is paused.
#include "core/engine_names.hpp"
#include "platform/tween/tween_handle.hpp"

namespace platform {
class CanvasGroup;
}

namespace aura {

class LoadUIView : public Component {
public:
    static constexpr float kFadeSeconds = 0.3f;

    /// Fades the whole overlay. Without one the overlay covers and uncovers at once.
    Ref<platform::CanvasGroup> canv;
    /// Pulses while the overlay is shown; may be none.
    Ref<GameObject> pulse;

    /// Activates the overlay and fades it in; when it covers the screen, runs `_callback` if given.
    void StartoadView(Callback _callback);
    /// Fades the overlay out; then runs `_callback` if given and deactivates the overlay.
    void EndLoadView(Callback _callback);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// A fade still running is finished first (its callback runs), so a cover asked for while the
    /// last one is still lifting never loses its switch, and a lifting fade never hides a new cover.
    void FinishFade();

    platform::TweenHandle fade_;
};

}  // namespace aura
