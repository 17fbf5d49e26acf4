/*
 * Turns linear progress into eased progress by handing each named curve to the matching tweeny
 * easing function. EaseValue is the way in: it settles progress at or beyond either end itself and
 * passes only values strictly between 0 and 1 to Curve, which picks the function. Nothing is
 * stored between calls, so the result depends on the two arguments alone.
 */
#include "platform/tween/ease.hpp"

// tweeny's headers use the fixed-width integer types without including their header.
#include <cstdint>
#include <tweeny/tweeny.h>

namespace platform {
namespace {

using tweeny::easing;

// Relies on EaseValue for the range of t and does no clamping itself. Running each easing from
// 0.0f to 1.0f makes the result the eased fraction, and the float end points make tweeny's
// template work in float.
float Curve(Ease ease, float t) {
    // There is no default label, so compilers that warn about unhandled enumerators can point out
    // an Ease value added without a case.
    switch (ease) {
        case Ease::Linear: return easing::linear.run(t, 0.0f, 1.0f);
        case Ease::InSine: return easing::sinusoidalIn.run(t, 0.0f, 1.0f);
        case Ease::OutSine: return easing::sinusoidalOut.run(t, 0.0f, 1.0f);
        case Ease::InOutSine: return easing::sinusoidalInOut.run(t, 0.0f, 1.0f);
        // At t = 0.5 this gives 0.25, while OutQuad gives 0.75.
        case Ease::InQuad: return easing::quadraticIn.run(t, 0.0f, 1.0f);
        case Ease::OutQuad: return easing::quadraticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutQuad: return easing::quadraticInOut.run(t, 0.0f, 1.0f);
        case Ease::InCubic: return easing::cubicIn.run(t, 0.0f, 1.0f);
        case Ease::OutCubic: return easing::cubicOut.run(t, 0.0f, 1.0f);
        case Ease::InOutCubic: return easing::cubicInOut.run(t, 0.0f, 1.0f);
        case Ease::InQuart: return easing::quarticIn.run(t, 0.0f, 1.0f);
        case Ease::OutQuart: return easing::quarticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutQuart: return easing::quarticInOut.run(t, 0.0f, 1.0f);
        case Ease::InQuint: return easing::quinticIn.run(t, 0.0f, 1.0f);
        case Ease::OutQuint: return easing::quinticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutQuint: return easing::quinticInOut.run(t, 0.0f, 1.0f);
        case Ease::InExpo: return easing::exponentialIn.run(t, 0.0f, 1.0f);
        case Ease::OutExpo: return easing::exponentialOut.run(t, 0.0f, 1.0f);
        case Ease::InOutExpo: return easing::exponentialInOut.run(t, 0.0f, 1.0f);
        case Ease::InCirc: return easing::circularIn.run(t, 0.0f, 1.0f);
        case Ease::OutCirc: return easing::circularOut.run(t, 0.0f, 1.0f);
        case Ease::InOutCirc: return easing::circularInOut.run(t, 0.0f, 1.0f);
        case Ease::InElastic: return easing::elasticIn.run(t, 0.0f, 1.0f);
        case Ease::OutElastic: return easing::elasticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutElastic: return easing::elasticInOut.run(t, 0.0f, 1.0f);
        case Ease::InBack: return easing::backIn.run(t, 0.0f, 1.0f);
        // Passes 1 before settling: t = 0.5 already gives about 1.09.
        case Ease::OutBack: return easing::backOut.run(t, 0.0f, 1.0f);
        case Ease::InOutBack: return easing::backInOut.run(t, 0.0f, 1.0f);
        case Ease::InBounce: return easing::bounceIn.run(t, 0.0f, 1.0f);
        case Ease::OutBounce: return easing::bounceOut.run(t, 0.0f, 1.0f);
        case Ease::InOutBounce: return easing::bounceInOut.run(t, 0.0f, 1.0f);
    }
    // An out-of-range value (a bad cast from data) degrades to a straight line rather than a jump.
    return t;
}

}  // namespace

float EaseValue(Ease ease, float t) {
    // The exponential curves never quite reach their ends (2^-10 short), so the ends are pinned here; the
    // negated comparison also sends NaN to 0.
    if (!(t > 0.0f)) return 0.0f;
    // Positive infinity ends here too.
    if (t >= 1.0f) return 1.0f;
    // The result is not clamped, since that would flatten the overshoot of Back and Elastic.
    return Curve(ease, t);
}

}  // namespace platform
