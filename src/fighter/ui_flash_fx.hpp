#pragma once
// A shine that sweeps across a piece of HUD artwork now and then (bar frames, banners): a bright band
// fades in and out while it slides from one side of its parent to the mirrored side.
#include <string_view>

#include "core/engine_names.hpp"
#include "platform/tween/tween_handle.hpp"

namespace platform {
class Image;
}

namespace aura {

/// Sits on the artwork's object; the band is its direct child named "UIFlashFX" (an Image), made before
/// this component is added. A RectMask on the same object keeps the band inside the artwork.
///
/// Hooks: OnEnable, the first time, finds the band and remembers where it rests; every OnEnable then
/// starts the sweep loop, which dies when the object is hidden. Without a band it does nothing.
class UIFlashFX : public Component {
public:
    static constexpr std::string_view kFlashChildName = "UIFlashFX";
    /// How bright the band gets at the top of its fade.
    static constexpr float kPeakAlpha = 0.8f;

    /// Seconds of one sweep.
    float Duration = 0.9f;
    /// Seconds from the start of one sweep to the start of the next.
    float Interval = 3.5f;
    /// The band; found on the first OnEnable, lives as long as this object.
    Ref<platform::Image> mFlashFX;
    /// The band's anchored position when it was found: each sweep starts there and ends at its negation.
    Vec2 mFXInitPos;

protected:
    void OnEnable() override;

private:
    Routine Sweep();

    bool looked_ = false;
    platform::TweenHandle fade_;
    platform::TweenHandle move_;
};

}  // namespace aura
