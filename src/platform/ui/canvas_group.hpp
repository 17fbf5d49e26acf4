#pragma once
// Settings that hold for a whole subtree of the interface (a dialog fading in, a screen that ignores
// taps while it animates). Only an enabled group counts; groups nest by multiplying and and-ing.
#include "platform/object/component.hpp"

namespace platform {

class CanvasGroup : public Component {
public:
    /// Multiplies the alpha of every graphic at and below this object.
    float alpha = 1.0f;
    /// False: elements below still take hits (and so block what lies beneath) but nothing below
    /// presses, clicks or drags.
    bool interactable = true;
    /// False: hit-testing looks straight through this subtree, as if it were not there.
    bool blocksRaycasts = true;
};

}  // namespace platform
