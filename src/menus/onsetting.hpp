#pragma once
// The small component behind the main menu's settings and exchange-shop buttons.
#include "core/engine_names.hpp"

namespace aura {

/// On the menu prefab; its two handlers are bound to the buttons. Each plays the click first.
class onsetting : public Component {
public:
    /// Shows the settings dialog (OnSetting) over the current view.
    void setting();
    /// Cover, then the exchange shop; a scene without that screen logs and stays.
    void OnIAP();
};

}  // namespace aura
