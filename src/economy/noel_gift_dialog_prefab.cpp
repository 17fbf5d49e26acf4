/*
 * Assembles the seasonal gift dialog on the shared dialog frame: a stage with the fighter on the
 * left, the message and a plate on the right, and the buttons. Two pairs of pieces share one place
 * each, the countdown and ready plates and the OK and CLAIM buttons, and this code hides neither
 * half of a pair. NoelGiftDialog::Setup picks what is visible, so it has to run before the dialog
 * is seen.
 */
#include "economy/noel_gift_dialog_prefab.hpp"

#include "economy/daily_screen_look.hpp"
#include "economy/noel_gift_dialog.hpp"
#include "menus/menu_screen_look.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "ui/dialog_frame.hpp"
#include "ui/icon_shapes.hpp"

namespace aura {
namespace {

using platform::Alignment;

constexpr Vec2 kPanelSize{780.0f, 500.0f};
// The stage fills the left of the body, between the divider and the foot.
constexpr Vec2 kStageOffset{40.0f, -112.0f};
constexpr Vec2 kStageSize{250.0f, 250.0f};
constexpr Vec2 kPedestalSize{170.0f, 24.0f};
constexpr Color kPedestal = Color::Hex(0xffd45c, 0.35f);
constexpr float kBadgeSize = 64.0f;
// The right column: the offer, then the countdown on its own dark plate.
constexpr float kColumnLeft = 322.0f;
// What the panel leaves to the right of the column's start, less a margin of 40: 780 - 322 - 40 =
// 418. The column starts 32 past the stage, which ends at 40 + 250 = 290.
constexpr float kColumnWidth = kPanelSize.x - kColumnLeft - 40.0f;
constexpr Vec2 kMessageOffset{kColumnLeft, -116.0f};
constexpr Vec2 kMessageSize{kColumnWidth, 132.0f};
// The message box ends at -116 - 132 = -248, which leaves 18 above the plate.
constexpr Vec2 kPlateOffset{kColumnLeft, -266.0f};
constexpr Vec2 kPlateSize{kColumnWidth, 72.0f};

platform::Image* AddStage(Engine& engine, GameObject& panel) {
    platform::Image* stage =
        AddDailyCard(engine, panel, "Stage", Alignment::TopLeft, kStageOffset, kStageSize, kDailyLitFace, 22.0f);
    GameObject& card = stage->gameObject();
    auto* pedestal = UiNodeAt(engine, "Pedestal", &card, Alignment::Bottom, {0, 10}, kPedestalSize)
                         ->gameObject()
                         .AddComponent<platform::Image>();
    pedestal->color = kPedestal;
    // Half the height, 12, rounds the ends fully.
    pedestal->cornerRadius = kPedestalSize.y * 0.5f;
    pedestal->raycastTarget = false;
    return stage;
}

}  // namespace

GameObject* BuildNoelGiftDialog(Engine& engine) {
    const DialogFrame frame = BuildDialogFrame(engine, "NoelGiftDialog", "SEASONAL GIFT", kPanelSize);
    GameObject& panel = frame.content->gameObject();

    GameObject& stage = AddStage(engine, panel)->gameObject();
    platform::RectTransform* figureRect = UiNode(engine, "Figure", &stage);
    // The bottom inset of 20 puts the figure's lower edge within the pedestal, which spans 10 to
    // 34 above the stage's foot.
    figureRect->StretchToParent({16, 16, 16, 20});
    auto* figure = figureRect->gameObject().AddComponent<FightFigure>();
    // The ribbon corner says "present" before a word is read.
    AddGiftBox(engine, stage, "Ribbon", Alignment::TopRight, {12, 14}, kBadgeSize);

    // The frame's own message label is moved into the right column and becomes the dialog's
    // Message below, so SetMessage writes to it.
    frame.message->rectTransform()->AnchorAt(Alignment::TopLeft, kMessageOffset, kMessageSize);
    frame.message->alignment = Alignment::Left;
    frame.message->fontSize = 26;
    frame.message->maxFontSize = 26;

    platform::Image* plate = AddDailyCard(engine, panel, "CooldownPlate", Alignment::TopLeft, kPlateOffset, kPlateSize,
                                          kDailyDimFace, kPlateSize.y * 0.5f);
    platform::Text* cooldown = AddDailyLabel(engine, plate->gameObject(), "CooldownText", "", Alignment::Center, {0, 0},
                                             {kPlateSize.x - 32.0f, kPlateSize.y - 12.0f},
                                             {.fontSize = 32, .bold = true, .color = kDailyTitleColor,
                                              .outlineWidth = 2.5f, .outlineColor = kDailyInk});
    // Hours can grow past two digits, so the line shrinks from font size 32 down to 18 instead of
    // wrapping in its 386 by 60 box.
    cooldown->wrap = false;
    cooldown->bestFit = true;
    cooldown->minFontSize = 18;
    cooldown->maxFontSize = 32;

    platform::Image* ready = AddDailyCard(engine, panel, "ReadyPlate", Alignment::TopLeft, kPlateOffset, kPlateSize,
                                          kDailyDimFace, kPlateSize.y * 0.5f);
    // A plate, not a button: the same dark face as the countdown's, the good news in green.
    AddDailyLabel(engine, ready->gameObject(), "ReadyText", "READY TO CLAIM", Alignment::Center, {0, 0},
                  {kPlateSize.x - 32.0f, kPlateSize.y - 12.0f},
                  {.fontSize = 32, .bold = true, .color = kDailyDoneFace.top, .outlineWidth = 2.5f,
                   .outlineColor = kDailyInk})
        ->wrap = false;

    const DialogButton ok = AddDialogButton(engine, frame, "OKButton", "OK", DialogButtonStyle::Secondary, 0.0f);
    // It has the same offset, 0, as the OK button; they don't collide because ShowWaiting shows
    // exactly one of the two.
    const DialogButton claim = AddDialogButton(engine, frame, "ClaimButton", "CLAIM", DialogButtonStyle::Primary, 0.0f);

    auto* dialog = frame.root->AddComponent<NoelGiftDialog>();
    dialog->OKButton = &ok.button->gameObject();
    dialog->ClaimButton = &claim.button->gameObject();
    dialog->CooldownText = cooldown;
    dialog->CooldownPlate = &plate->gameObject();
    dialog->ReadyPlate = &ready->gameObject();
    dialog->Message = frame.message;
    dialog->Figure = figure;
    BindClick(*ok.button, *dialog, &NoelGiftDialog::OnOK);
    BindClick(*claim.button, *dialog, &NoelGiftDialog::OnClaim);
    return frame.root;
}

}  // namespace aura
