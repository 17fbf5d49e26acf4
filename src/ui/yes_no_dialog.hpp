#pragma once
// A question with a yes and a no answer; each answer closes the dialog and then runs its callback.
#include "platform/ui/text.hpp"
#include "ui/base_dialog.hpp"

namespace aura {

class YesNoDialog : public BaseDialog {
public:
    /// The question; set by the prefab.
    Ref<platform::Text> msg;
    /// Copied from the parameters at each Setup; may be empty.
    Callback OnYesButton;
    Callback OnNoButton;

    /// Shows YesNoDialogParams::msg and copies its callbacks; other or no parameters show an empty
    /// question with no callbacks (logged).
    void Setup(DialogParamsPtr dialogParams) override;
    /// The click sound, DialogManager::Hide(), then OnYesButton if set.
    void OnYes();
    /// The click sound, DialogManager::Hide(), then OnNoButton if set.
    void OnNo();

private:
    static void Answer(const Callback& answer);
};

}  // namespace aura
