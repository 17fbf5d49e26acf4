#include "platform/physics/oriented_box.hpp"

#include <cmath>

#include "platform/physics/box_frame.hpp"

namespace platform {

std::array<Vec2, 2> OrientedBox::Axes() const {
    // fmod is exact, so a whole quarter turn is recognised whatever multiple of 360 it carries.
    float turn = std::fmod(angleDegrees, 360.0f);
    if (turn < 0.0f) turn += 360.0f;
    float c = 0.0f;
    float s = 0.0f;
    if (turn == 0.0f) {
        c = 1.0f;
    } else if (turn == 90.0f) {
        s = 1.0f;
    } else if (turn == 180.0f) {
        c = -1.0f;
    } else if (turn == 270.0f) {
        s = -1.0f;
    } else {
        // Double precision keeps cos and sin of one angle consistent to the last float bit.
        const double radians = static_cast<double>(angleDegrees) * (3.14159265358979323846 / 180.0);
        c = static_cast<float>(std::cos(radians));
        s = static_cast<float>(std::sin(radians));
    }
    return {Vec2{c, s}, Vec2{-s, c}};
}

std::array<Vec2, 4> OrientedBox::Corners() const { return BoxFrame(*this).Corners(); }

Rect OrientedBox::Bounds() const { return BoxFrame(*this).Bounds(); }

}  // namespace platform
