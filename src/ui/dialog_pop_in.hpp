#pragma once
// The short entrance a dialog panel makes each time it is spawned: the panel grows from slightly
// small with a little overshoot while the whole dialog fades in. Visual only; the dialog takes taps
// from the first frame. Runs on unscaled time, because dialogs open over a paused fight too.
#include "core/engine_names.hpp"

namespace platform {
class CanvasGroup;
}

namespace aura {

class DialogPopIn : public Component {
public:
    /// The group whose alpha fades the dialog; set by the prefab, lives on the dialog's own object.
    Ref<platform::CanvasGroup> group;
    /// The panel that grows; set by the prefab, a child of the dialog's object.
    Ref<GameObject> panel;

    static constexpr float kStartScale = 0.9f;
    static constexpr float kGrowSeconds = 0.22f;
    static constexpr float kFadeSeconds = 0.15f;

protected:
    /// Called by the pool on every spawn; a pop still running from the last showing is finished first.
    void OnSpawned() override;
};

}  // namespace aura
