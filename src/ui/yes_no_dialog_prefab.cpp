/*
 * Assembles the yes/no dialog from the shared dialog frame: two buttons placed at opposite
 * offsets, the frame's message text linked as the question, and clicks routed to OnYes and OnNo.
 */
#include "ui/yes_no_dialog_prefab.hpp"

#include "platform/ui/button.hpp"
#include "ui/dialog_frame.hpp"
#include "ui/yes_no_dialog.hpp"

namespace aura {
namespace {

constexpr Vec2 kPanelSize{660.0f, 360.0f};

}  // namespace

GameObject* BuildYesNoDialog(Engine& engine) {
    const DialogFrame frame = BuildDialogFrame(engine, "YesNoDialog", "CONFIRM", kPanelSize);
    const DialogButton no =
        AddDialogButton(engine, frame, "NoButton", "NO", DialogButtonStyle::Secondary, -kDialogButtonSpread);
    const DialogButton yes =
        AddDialogButton(engine, frame, "YesButton", "YES", DialogButtonStyle::Primary, kDialogButtonSpread);

    auto* dialog = frame.root->AddComponent<YesNoDialog>();
    dialog->msg = frame.message;
    // The listeners hold this reference instead of the raw pointer, so a click after the dialog
    // has died does nothing.
    const Ref<YesNoDialog> self(dialog);
    yes.button->onClick.AddListener([self] {
        if (YesNoDialog* shown = self.Get()) shown->OnYes();
    });
    no.button->onClick.AddListener([self] {
        if (YesNoDialog* shown = self.Get()) shown->OnNo();
    });
    return frame.root;
}

}  // namespace aura
