/*
 * Keeps the slots' art on its circle while the wheel turns by moving positions only, so the items'
 * own rotation stays untouched.
 */
#include "economy/casino_upright_art.hpp"

#include <cmath>
#include <numbers>

#include "economy/casino_wheel.hpp"

namespace aura {

void CasinoUprightArt::OnEnable() { Follow(); }

void CasinoUprightArt::LateUpdate() { Follow(); }

void CasinoUprightArt::Follow() {
    const GameObject* turning = wheel.Get();
    const float angle = turning ? turning->transform().localRotation : 0.0f;
    for (const Item& item : items) {
        platform::RectTransform* rect = item.rect.Get();
        if (!rect) continue;
        // Slot direction and wheel angle add up in degrees; a sum of 90 at radius 100 gives (0,
        // 100).
        const float radians = (CasinoWheel::SlotDirection(item.slot) + angle) * std::numbers::pi_v<float> / 180.0f;
        rect->SetAnchoredPosition({std::cos(radians) * item.radius, std::sin(radians) * item.radius});
    }
}

}  // namespace aura
