#pragma once
// Places one piece of the main menu's artwork by the screen's shape: the wider the screen, the further
// in from the left edge it stands, so it keeps clear of a phone's rounded corners and camera notch.
#include "core/engine_names.hpp"

namespace aura {

/// On an interface element of the menu prefab. Its local x is the anchored position from the element's
/// anchor; y and z are left alone. Set once, when the element first starts.
class MenuIcon : public Component {
public:
    /// Local x per unit of aspect ratio (width / height): 222 at 16:9, 270 at 19.5:9.
    static constexpr float kOffsetPerAspect = 125.0f;

protected:
    void Start() override;
};

}  // namespace aura
