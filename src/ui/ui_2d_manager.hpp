#pragma once
// Shows one of a fixed set of screen elements and hides the rest; available to screen controls.
#include <vector>

#include "core/engine_names.hpp"
#include "core/singleton_mono.hpp"

namespace aura {

class UI2DManager : public SingletonMono<UI2DManager> {
public:
    enum class UI2D : int { MENU = 0, ARCADE = 1, VERSUS = 2, SHOP = 3, SELECTMODE = 4 };

    /// Set with the scene, in the order of UI2D. Elements that have died are skipped.
    std::vector<Ref<GameObject>> UIList;

    /// Activates the element at position `ui` and deactivates every other one.
    void ShowUI(UI2D ui);
};

}  // namespace aura
