#include "ui/yes_no_dialog.hpp"

#include "ui/dialog_manager.hpp"

namespace aura {

void YesNoDialog::Setup(DialogParamsPtr dialogParams) {
    const auto params = DialogParamsOr<YesNoDialogParams>(dialogParams, "YesNoDialog");
    if (platform::Text* text = msg.Get()) text->text = params.msg;
    OnYesButton = params.OnYesOption;
    OnNoButton = params.OnNoOption;
}

void YesNoDialog::OnYes() { Answer(OnYesButton); }

void YesNoDialog::OnNo() { Answer(OnNoButton); }

void YesNoDialog::Answer(const Callback& answer) {
    // A copy: the answer may show this very dialog again, whose Setup overwrites the member.
    const Callback run = answer;
    PlayClickSound();
    DialogManager::Hide();
    if (run) run();
}

}  // namespace aura
