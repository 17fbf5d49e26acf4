/*
 * Assembles the exit prompt from the shared frame and two buttons, then connects them to a dialog
 * component on the root.
 */
#include "ui/exit_game_dialog_prefab.hpp"

#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "ui/dialog_frame.hpp"
#include "ui/exit_game_dialog.hpp"

namespace aura {
namespace {

constexpr Vec2 kPanelSize{660.0f, 340.0f};
constexpr const char* kQuestion = "Leave the arena and close the game?\nYour progress is saved.";

}  // namespace

GameObject* BuildExitGameDialog(Engine& engine) {
    const DialogFrame frame = BuildDialogFrame(engine, "ExitGameDialog", "QUIT GAME", kPanelSize);
    frame.message->text = kQuestion;
    // QUIT sits 140 pixels left of the middle in the quiet style and CANCEL 140 right in the
    // bright one, so staying is the answer that stands out.
    const DialogButton quit =
        AddDialogButton(engine, frame, "QuitButton", "QUIT", DialogButtonStyle::Secondary, -kDialogButtonSpread);
    const DialogButton cancel =
        AddDialogButton(engine, frame, "CancelButton", "CANCEL", DialogButtonStyle::Primary, kDialogButtonSpread);

    auto* dialog = frame.root->AddComponent<ExitGameDialog>();
    // The listeners capture a Ref, so a click after the component is destroyed does nothing.
    const Ref<ExitGameDialog> self(dialog);
    quit.button->onClick.AddListener([self] {
        if (ExitGameDialog* shown = self.Get()) shown->OnOK();
    });
    cancel.button->onClick.AddListener([self] {
        if (ExitGameDialog* shown = self.Get()) shown->OnCancel();
    });
    return frame.root;
}

}  // namespace aura
