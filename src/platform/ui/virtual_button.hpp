#pragma once
// An on-screen button for the fight (attack, block, special): holds a virtual button of the input
// system while at least one pointer that went down on it stays down — sliding off does not let go,
// as a thumb rolling on glass expects. Hiding or disabling it lets go at once. Several pointers may
// hold different virtual buttons at the same time.
//
// Needs a raycast-target graphic at or below it; the first Graphic on its object is tinted while held.
#include <cstdint>
#include <set>
#include <string>

#include "platform/math/color.hpp"
#include "platform/object/component.hpp"
#include "platform/ui/pointer_press_handler.hpp"

namespace platform {

class VirtualButton : public Component, public PointerPressHandler {
public:
    std::string buttonName;
    Color heldColor{0.75f, 0.75f, 0.75f, 1.0f};

    bool IsHeld() const { return !pointers_.empty(); }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

protected:
    void OnDisable() override;

private:
    void Show(bool held);

    std::set<std::int64_t> pointers_;
    InputSystem* controls_ = nullptr;  ///< from the press; the engine's, outlives this component
};

}  // namespace platform
