/*
 * Runs a two-button dialog whose object is reused: Start prepares it once, and each Setup then
 * replaces its text, callbacks and option listener. Both buttons hide the dialog before calling
 * back. The option button shows either its label or the advert icon and caption, switched as a
 * set.
 */
#include "ui/message_with_option_dialog.hpp"

#include <exception>
#include <string>

#include "platform/system/log.hpp"
#include "ui/dialog_manager.hpp"

namespace aura {
namespace {

void SetActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

void MessageWithOptionDialog::Start() {
    // This comes before the hook, which may call showVideoicon; the other way round would undo the
    // advert offer.
    ShowOptionLabel();
    if (!messageWithOptionDialog->Get()) messageWithOptionDialog = Ref<MessageWithOptionDialog>(this);
    // The local copy stays valid even if the slot is changed while the hook runs.
    const LuckySpinHook hook = *luckySpinHook;
    if (!hook) return;
    try {
        hook(*this);
    } catch (const std::exception& error) {
        platform::Log::Warning(std::string("[MessageWithOptionDialog] lucky spin hook failed: ") + error.what());
    }
}

void MessageWithOptionDialog::Setup(DialogParamsPtr dialogParams) {
    const auto params = DialogParamsOr<MessageWithOptionDialogParams>(dialogParams, "MessageWithOptionDialog");
    if (platform::Text* text = msg.Get()) text->text = params.msg;
    OnOptionButton = params.OnOptionButton;
    OnBackButton = params.OnBackButton;

    if (platform::Button* button = optionButton.Get()) {
        // Without this, each Setup would add another listener and one click would run the option
        // several times.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self = Ref<MessageWithOptionDialog>(this)] {
            MessageWithOptionDialog* shown = self.Get();
            if (!shown) return;
            // A copy: the option may show this very dialog again, whose Setup overwrites the member.
            const Callback option = shown->OnOptionButton;
            PlayClickSound();
            DialogManager::Hide();
            if (option) option();
        });
    }
    if (platform::Text* label = optionText.Get()) label->text = params.option;
    if (!params.defaultOption.empty()) {
        if (platform::Text* label = okText.Get()) label->text = params.defaultOption;
    }
}

void MessageWithOptionDialog::OnBack() {
    // Copied first, since the callback may show this dialog again and Setup would then overwrite
    // the member while it runs.
    const Callback back = OnBackButton;
    PlayClickSound();
    DialogManager::Hide();
    if (back) back();
    ShowOptionLabel();
}

void MessageWithOptionDialog::showVideoicon() {
    SetActive(icon_video, true);
    SetActive(txt_Watchvideo, true);
    if (platform::Text* label = optionText.Get()) label->gameObject().SetActive(false);
}

void MessageWithOptionDialog::ShowOptionLabel() {
    SetActive(icon_video, false);
    SetActive(txt_Watchvideo, false);
    if (platform::Text* label = optionText.Get()) label->gameObject().SetActive(true);
}

}  // namespace aura
