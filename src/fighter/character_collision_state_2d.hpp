#pragma once
// Which stage bounds a fighter touched at the start of this frame.

namespace aura {

struct CharacterCollisionState2D {
    bool right = false;
    bool left = false;
    bool above = false;
    bool below = false;
    bool becameGroundedThisFrame = false;
    bool wasGroundedLastFrame = false;
};

}  // namespace aura
