/*
 * Shows a turn about the vertical axis by scaling x with a cosine: 60 degrees gives half the
 * width, 180 the full width mirrored.
 */
#include "fighter/rotate.hpp"

#include <cmath>

namespace aura {

void Rotate::Start() {
    const Transform& t = transform();
    restScale_ = t.localScale.xy();
    angle = Vec3(0.0f, 0.0f, t.localRotation);
}

void Rotate::Update() {
    angle.y += engine().Time().deltaTime * kDegreesPerSecond;
    Transform& t = transform();
    t.localRotation = angle.z;
    t.localScale.x = restScale_.x * std::cos(angle.y * platform::kDegToRad);
    t.localScale.y = restScale_.y * std::cos(angle.x * platform::kDegToRad);
}

}  // namespace aura
