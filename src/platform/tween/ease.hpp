#pragma once
// The easing curves every tween in menus and the HUD picks from.

namespace platform {

/// The Penner easing families, each as In / Out / InOut. Data files may store these by index, so new
/// curves go at the end.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// Maps linear progress `t` to eased progress. `t` is clamped to 0..1 (NaN counts as 0); the result is exactly
/// 0 at t = 0 and exactly 1 at t = 1 for every curve, so a tween lands on its end value bit for bit. Between the
/// ends Elastic and Back leave 0..1 on purpose (overshoot).
float EaseValue(Ease ease, float t);

}  // namespace platform
