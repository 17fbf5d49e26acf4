#pragma once
// A message for the player with a single button that closes it.
#include "platform/ui/text.hpp"
#include "ui/base_dialog.hpp"

namespace aura {

class MessageDialog : public BaseDialog {
public:
    /// The message; set by the prefab.
    Ref<platform::Text> msg;

    /// Shows MessageDialogParams::msg; other or no parameters show an empty message (logged).
    void Setup(DialogParamsPtr dialogParams) override;
    /// The button: the click sound, then DialogManager::Hide().
    void OnBack();
};

}  // namespace aura
