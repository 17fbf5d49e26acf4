#pragma once
// The online gift's icon on the main menu, alive in one of two animations: "hopqua", a slow breath
// while the next gift is counted down, and "hopqua_rotate", an eager wobble once the gift is ready.
//
// Lives on the icon's own node (built by BuildGiftOnlineButton); the GiftOnlineController picks the
// animation every frame. It owns its object's rotation and scale, which it sets in LateUpdate from
// unscaled time, so the icon moves on a paused game's menus too; its placement is left alone.
#include <string>
#include <string_view>

#include "core/engine_names.hpp"

namespace aura {

class GiftOnlineIcon : public Component {
public:
    static constexpr std::string_view kWaitingAnimation = "hopqua";
    static constexpr std::string_view kReadyAnimation = "hopqua_rotate";

    /// Switches to `animation` (starting it from its beginning) unless it already plays; a name that is
    /// neither of the two is logged and leaves the current one playing.
    void Play(std::string_view animation);
    /// The animation playing; kWaitingAnimation at first.
    const std::string& Current() const { return current_; }

protected:
    void LateUpdate() override;

private:
    std::string current_{kWaitingAnimation};
    /// Unscaled time at which the current animation started.
    double startedAt_ = 0.0;
};

}  // namespace aura
