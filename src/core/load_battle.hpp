#pragma once
// The panel that covers the way into a fight: a full-screen canvas above every view, dialog and HUD
// with a read-out and a bar. The fight controller fades it out when the opening of a fight starts;
// inactive while hidden.
#include "core/engine_names.hpp"

namespace platform {
class CanvasGroup;
class Image;
class Text;
}  // namespace platform

namespace aura {

/// Built by CreateLoadBattle on the boot scene's GlobalGUI object and kept with it for the whole run
/// (GlobalGUI::loadBattle). Its references point at the panel's own children and live as long as it.
class LoadBattle : public Component {
public:
    /// Fades the whole panel.
    Ref<platform::CanvasGroup> canv;
    /// The panel's read-out line.
    Ref<platform::Text> progressTx;
    /// The panel's bar.
    Ref<platform::Image> LoadingImage;

    static constexpr float kFadeSeconds = 0.3f;

    /// Fades the bar's and the panel's alpha to 0 over kFadeSeconds, then deactivates the panel. Called
    /// by the fight controller's opening; harmless while the panel is already hidden.
    void HideLoadBattle();
};

}  // namespace aura
