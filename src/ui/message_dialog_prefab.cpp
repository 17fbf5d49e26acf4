/*
 * Builds the notice dialog by adding one centred button and the MessageDialog component to the
 * shared frame, whose message text the component then fills.
 */
#include "ui/message_dialog_prefab.hpp"

#include "platform/ui/button.hpp"
#include "ui/dialog_frame.hpp"
#include "ui/message_dialog.hpp"

namespace aura {
namespace {

constexpr Vec2 kPanelSize{660.0f, 360.0f};

}  // namespace

GameObject* BuildMessageDialog(Engine& engine) {
    const DialogFrame frame = BuildDialogFrame(engine, "MessageDialog", "NOTICE", kPanelSize);
    const DialogButton ok = AddDialogButton(engine, frame, "OkButton", "OK", DialogButtonStyle::Primary, 0.0f);

    auto* dialog = frame.root->AddComponent<MessageDialog>();
    dialog->msg = frame.message;
    // The listener holds a Ref, so a click after the dialog is gone does nothing.
    ok.button->onClick.AddListener([self = Ref<MessageDialog>(dialog)] {
        if (MessageDialog* shown = self.Get()) shown->OnBack();
    });
    return frame.root;
}

}  // namespace aura
