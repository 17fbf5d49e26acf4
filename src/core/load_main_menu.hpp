#pragma once
// The full-screen loading panel between scenes: fades in, loads a scene with a percentage read-out
// and a filling bar, and fades out when asked. Inactive while hidden.
#include "core/engine_names.hpp"

namespace platform {
class CanvasGroup;
class Image;
class Text;
}  // namespace platform

namespace aura {

class LoadMainMenu : public Component {
public:
    /// Fades the whole panel.
    Ref<platform::CanvasGroup> canv;
    /// Shows the loading percentage, "{0}%".
    Ref<platform::Text> progressTx;
    /// Its fill amount shows the loading progress.
    Ref<platform::Image> LoadingImage;

    static constexpr float kFadeSeconds = 0.3f;

    /// Shows the panel, then loads the scene with build index `_insceneIndex`.
    void ShowBackground(int _insceneIndex);
    /// Fades the panel out and deactivates it.
    void HideBackground();
    /// Loads scene `_index`, one progress step per frame; ends on the frame after the read-out first
    /// shows 100%.
    Routine LoadScene(int _index);

    /// The last percentage shown.
    int Percentage() const { return percentage_; }

private:
    int percentage_ = 0;
};

}  // namespace aura
