/*
 * Walks UIList once, activating the live element whose position equals the requested value and
 * deactivating the others.
 */
#include "ui/ui_2d_manager.hpp"

#include <cstddef>

namespace aura {

void UI2DManager::ShowUI(UI2D ui) {
    const auto wanted = static_cast<std::size_t>(ui);
    for (std::size_t i = 0; i < UIList.size(); ++i) {
        if (GameObject* element = UIList[i].Get()) element->SetActive(i == wanted);
    }
}

}  // namespace aura
