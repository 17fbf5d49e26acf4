/*
 * Checks EaseValue in three passes: against a table of known points, at both ends of the range,
 * and with progress outside it. Points inside a curve are compared with a tolerance, while the
 * ends and clamped inputs must match exactly, because a tween has to land on its target value
 * without a rounding error.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/tween/ease.hpp"

namespace platform {
namespace {

struct EaseCase {
    Ease ease;
    float t;
    float expected;  // from Penner's formulas, worked out independently of the library
};

// A few points per family: a swapped In/Out, a wrong family or a missing half of an InOut shows here.
constexpr EaseCase kKnownValues[] = {
    {Ease::Linear, 0.3f, 0.3f},
    {Ease::InSine, 0.5f, 0.2928932f},
    {Ease::OutSine, 0.5f, 0.7071068f},
    {Ease::InOutSine, 0.25f, 0.1464466f},
    {Ease::InOutSine, 0.5f, 0.5f},
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InOutCubic, 0.75f, 0.9375f},
    {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.5f, 0.9375f},
    {Ease::InOutQuart, 0.25f, 0.03125f},
    {Ease::InOutQuart, 0.75f, 0.96875f},
    {Ease::InQuint, 0.5f, 0.03125f},
    {Ease::OutQuint, 0.5f, 0.96875f},
    {Ease::InOutQuint, 0.25f, 0.015625f},
    {Ease::InOutQuint, 0.75f, 0.984375f},
    {Ease::InExpo, 0.5f, 0.03125f},
    {Ease::OutExpo, 0.5f, 0.96875f},
    {Ease::InOutExpo, 0.25f, 0.015625f},
    {Ease::InOutExpo, 0.75f, 0.984375f},
    {Ease::InCirc, 0.5f, 0.1339746f},
    {Ease::OutCirc, 0.5f, 0.8660254f},
    {Ease::InOutCirc, 0.25f, 0.0669873f},
    {Ease::InOutCirc, 0.75f, 0.9330127f},
    {Ease::InElastic, 0.5f, -0.015625f},
    {Ease::OutElastic, 0.5f, 1.015625f},
    {Ease::OutElastic, 0.1f, 1.25f},
    {Ease::InOutElastic, 0.25f, 0.0119694f},
    {Ease::InOutElastic, 0.75f, 0.9880306f},
    {Ease::InBack, 0.5f, -0.0876975f},
    {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::InOutBack, 0.25f, -0.0996818f},
    {Ease::InOutBack, 0.75f, 1.0996818f},
    {Ease::InBounce, 0.5f, 0.234375f},
    {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::OutBounce, 0.2f, 0.3025f},
    {Ease::OutBounce, 0.9f, 0.988125f},
    {Ease::InOutBounce, 0.25f, 0.1171875f},
    {Ease::InOutBounce, 0.75f, 0.8828125f},
};

// The second half of an InOut curve mirrors the first: InOutQuad at 0.75 is 1 - 0.5 * 0.5 / 2 =
// 0.875. In and Out mirror each other too, so InBounce at 0.5 is 1 - 0.765625 = 0.234375.
TEST(TweenEaseTest, MatchesPennerCurvesAtKnownPoints) {
    for (const EaseCase& c : kKnownValues) {
        // The table is rounded to about seven decimals, so exact equality would fail on correct
        // curves.
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f)
            << "ease " << static_cast<int>(c.ease) << " at t=" << c.t;
    }
}

TEST(TweenEaseTest, EveryCurveStartsAtExactlyZeroAndEndsAtExactlyOne) {
    // Walks the enum by number, which relies on Linear being first, InOutBounce last and no gaps
    // between them. A curve added after InOutBounce needs this bound moved.
    for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        // Exact on purpose. The plain exponential formula gives 2^-10 at t = 0, not 0, so such a
        // curve needs its ends handled separately.
        EXPECT_EQ(EaseValue(ease, 0.0f), 0.0f) << "ease " << i;
        EXPECT_EQ(EaseValue(ease, 1.0f), 1.0f) << "ease " << i;
    }
}

TEST(TweenEaseTest, ProgressOutsideTheUnitRangeIsClamped) {
    // These formulas do not stay in range by themselves: OutBack at 1.5 would give about 1.76.
    for (const Ease ease : {Ease::OutExpo, Ease::OutBack, Ease::InElastic}) {
        EXPECT_EQ(EaseValue(ease, -0.5f), 0.0f);
        EXPECT_EQ(EaseValue(ease, 1.5f), 1.0f);
        // NaN fails every ordered comparison, so a clamp written as two simple range checks would
        // let it through to the setter.
        EXPECT_EQ(EaseValue(ease, std::numeric_limits<float>::quiet_NaN()), 0.0f);
        EXPECT_EQ(EaseValue(ease, std::numeric_limits<float>::infinity()), 1.0f);
    }
}

}  // namespace
}  // namespace platform
