/*
 * Fills the shared dialog frame with the bonus message, a coin and amount row and one button, then
 * attaches the dialog component to the frame's root and wires the button to it.
 */
#include "economy/daily_login_dialog_prefab.hpp"

#include <string>

#include "economy/daily_login_dialog.hpp"
#include "economy/daily_screen_look.hpp"
#include "menus/menu_screen_look.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "ui/dialog_frame.hpp"

namespace aura {
namespace {

using platform::Alignment;

constexpr Vec2 kPanelSize{660.0f, 400.0f};
constexpr Vec2 kMessageOffset{0.0f, -108.0f};
constexpr Vec2 kMessageSize{560.0f, 84.0f};
// The bonus line's foot, above the button.
constexpr float kBonusFoot = 128.0f;
constexpr float kCoinSize = 56.0f;

}  // namespace

GameObject* BuildDailyLoginDialog(Engine& engine) {
    const DialogFrame frame = BuildDialogFrame(engine, "DailyLoginDialog", "DAILY BONUS", kPanelSize);
    GameObject& panel = frame.content->gameObject();
    frame.message->text = "Welcome back, fighter! Here is a little something for showing up today.";
    frame.message->rectTransform()->AnchorAt(Alignment::Top, kMessageOffset, kMessageSize);

    // The row is laid out by hand: the centres are 46 + 52 = 98 apart and the half widths take 28
    // + 55 = 83, which leaves a gap of 15. A larger coin or a wider label needs new offsets.
    AddZeniCoin(engine, panel, "Coin", Alignment::Bottom, {-46, kBonusFoot}, kCoinSize);
    // The figure comes from the constant that Setup pays, so the label and the payment cannot
    // drift apart.
    platform::Text* amount =
        AddDailyLabel(engine, panel, "Amount", "+" + std::to_string(DailyLoginDialog::kBonusZeni), Alignment::Bottom,
                      {52, kBonusFoot + 3.0f}, {110, 50},
                      {.fontSize = 40, .bold = true, .color = kDailyTitleColor, .outlineWidth = 2.5f,
                       .outlineColor = kDailyInk},
                      Alignment::Left);
    // Keeps the amount on one line even if a larger bonus outgrows the 110 pixel box.
    amount->wrap = false;

    const DialogButton ok = AddDialogButton(engine, frame, "OkButton", "OK", DialogButtonStyle::Primary, 0.0f);
    auto* dialog = frame.root->AddComponent<DailyLoginDialog>();
    BindClick(*ok.button, *dialog, &DailyLoginDialog::OnOK);
    return frame.root;
}

}  // namespace aura
