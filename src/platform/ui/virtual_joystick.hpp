#pragma once
// An on-screen stick: a base (this object's rect) and a knob that follows the thumb. The pointer
// that goes down inside the base drives it until released; other pointers landing on it are ignored,
// so a second thumb on a button nearby keeps its own element. Writes the two configured virtual axes
// each time the stick moves, and 0 on release or when the stick is hidden or disabled.
//
// The base needs a raycast-target graphic. The knob should be a child anchored at the base's centre;
// the joystick moves it through its anchored position.
#include <cstdint>
#include <limits>
#include <string>

#include "platform/math/vec.hpp"
#include "platform/object/component.hpp"
#include "platform/object/ref.hpp"
#include "platform/ui/pointer_press_handler.hpp"
#include "platform/ui/rect_transform.hpp"

namespace platform {

class VirtualJoystick : public Component, public PointerPressHandler {
public:
    std::string horizontalAxis = "Horizontal";  ///< empty: not written
    std::string verticalAxis = "Vertical";      ///< empty: not written
    /// Fraction of the radius that reads 0; beyond it the value rescales so the edge still reads 1.
    float deadZone = 0.15f;
    /// Canvas pixels of full deflection; 0: half the base's shorter side.
    float radius = 0.0f;
    Ref<RectTransform> knob;

    /// The value last written, each component in -1..1.
    Vec2 value() const { return value_; }
    bool IsHeld() const { return heldBy_ != kNoPointer; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerMove(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

protected:
    void OnDisable() override;

private:
    static constexpr std::int64_t kNoPointer = std::numeric_limits<std::int64_t>::min();

    void Follow(Vec2 layoutPoint);
    void Release();
    void Write(Vec2 value);

    std::int64_t heldBy_ = kNoPointer;
    Vec2 value_;
    InputSystem* controls_ = nullptr;  ///< from the press; the engine's, outlives this component
};

}  // namespace platform
