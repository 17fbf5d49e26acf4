#pragma once
// The prompt before the game closes.
#include "ui/base_dialog.hpp"

namespace aura {

class ExitGameDialog : public BaseDialog {
public:
    /// Quits the application at once: no sound, and the dialog stays shown for the frame that is left.
    void OnOK();
    /// The click sound, then DialogManager::Hide().
    void OnCancel();
};

}  // namespace aura
