#pragma once
// One on/off input seen once per frame. A press that is already released again by the next frame still
// counts as held for that frame: at 30 frames a second a quick tap often fits between two frames, and a
// fighter must not drop it.
namespace platform {

struct ButtonLatch {
    bool down = false;               ///< the source's own state, changed at any time
    bool pressedSinceFrame = false;  ///< a press since the last Advance, kept even if released since
    bool held = false;               ///< what this frame reports
    bool wasHeld = false;            ///< what the previous frame reported

    void Press() {
        down = true;
        pressedSinceFrame = true;
    }
    void Release() { down = false; }
    /// Forgets even a press not yet reported, so this frame already reads released (focus loss).
    void Drop() {
        down = false;
        pressedSinceFrame = false;
    }
    /// Called once per frame after the frame's changes are in.
    void Advance() {
        wasHeld = held;
        held = down || pressedSinceFrame;
        pressedSinceFrame = false;
    }

    bool WentDown() const { return held && !wasHeld; }
    bool WentUp() const { return !held && wasHeld; }
};

}  // namespace platform
