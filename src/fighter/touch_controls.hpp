#pragma once
// The fight's on-screen controls for a touch screen: a stick on the left for the two axes, a cluster of
// thumb buttons on the right (one per fight action) and, while a beam clash lasts, the push button. They
// press the same named virtual controls as the keyboard, the gamepad and the autopilot, through the
// engine's hit-testing (platform::VirtualJoystick and platform::VirtualButton), so the fighter cannot
// tell a thumb from a key.
#include <vector>

#include "core/engine_names.hpp"
#include "platform/core/engine_statics.hpp"

namespace platform {
class VirtualButton;
}

namespace aura {

/// Lives on the controls' root (built by CreateTouchControls under the HUD), which stays active for the
/// whole fight so that it can notice a finger while the controls are hidden. LateUpdate decides what
/// shows, after every fighter and HUD sequence of the frame has run, so the picture matches the frame:
/// - nothing unless `wanted`;
/// - then the stick and the action buttons while the player has control (`controlShown` is active),
///   except during a beam clash (`clashShown` is active), when only the push button shows: nothing but
///   pushing counts then, and the HUD's own clash catcher takes taps anywhere else.
/// A group that hides lets go of whatever a finger held on it (the widgets release on disable).
///
/// The references are set by the prefab and live as long as the controls; a `controlShown` that is none
/// reads as "the player has control", a `clashShown` that is none as "no clash".
class TouchControls : public Component {
public:
    /// The controls are wanted in this run's fights: the program sets it for its touch-controls option
    /// or a touch screen; the first finger that touches the screen during a fight sets it too (a screen
    /// the backend did not announce). False again with every new engine.
    static inline platform::EngineStatic<bool> wanted{false};

    /// A button and its lit face, shown while a finger holds the button.
    struct Lamp {
        Ref<platform::VirtualButton> button;
        Ref<GameObject> lit;
    };

    /// The three groups shown and hidden.
    Ref<GameObject> stick;
    Ref<GameObject> actions;
    Ref<GameObject> push;
    /// The HUD's pause button (shown while the fighters have control) and its clash tap catcher.
    Ref<GameObject> controlShown;
    Ref<GameObject> clashShown;
    std::vector<Lamp> lamps;

protected:
    void LateUpdate() override;

private:
    /// A finger (pointer ids above the mouse's 0) went down this frame.
    bool FingerWentDown() const;
};

}  // namespace aura
