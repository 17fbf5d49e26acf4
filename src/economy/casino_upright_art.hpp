#pragma once
// The parts of the lucky-spin wheel drawn upright: the slot labels and the slot artwork. Text never turns
// with its parent, so these do not sit on the turning part; they sit beside it and are moved, every
// frame after the tweens have run, to their slot's place at the wheel's current angle.
//
// Lives on the "Faces" node of the "CasinoView" object's wheel (BuildCasinoView), a sibling of the turning
// part with the same centre. The prefab fills `wheel` and `items`; both live as long as the screen.
#include <vector>

#include "core/engine_names.hpp"
#include "platform/ui/rect_transform.hpp"

namespace aura {

class CasinoUprightArt : public Component {
public:
    /// One upright element: its node, the slot it belongs to and its distance from the wheel's centre.
    struct Item {
        Ref<platform::RectTransform> rect;
        int slot = 0;
        float radius = 0.0f;
    };

    /// The turning part of the wheel.
    Ref<GameObject> wheel;
    std::vector<Item> items;

    /// Places every item over its slot at the wheel's angle now.
    void Follow();

protected:
    void OnEnable() override;
    void LateUpdate() override;
};

}  // namespace aura
