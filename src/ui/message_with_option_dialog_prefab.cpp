/*
 * Builds the two-button dialog on the shared frame and places the advert icon and caption inside
 * the option button, as hidden siblings of its label. The component receives references to all of
 * these so it can swap them later. Only the back button gets its listener here, because Setup
 * clears and rebinds the other one.
 */
#include "ui/message_with_option_dialog_prefab.hpp"

#include "core/ui_node.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "ui/dialog_frame.hpp"
#include "ui/message_with_option_dialog.hpp"

namespace aura {
namespace {

using platform::Alignment;

constexpr Vec2 kPanelSize{700.0f, 380.0f};

// The advert offer inside the option button: a round play badge on the left, the caption beside it.
constexpr float kIconInset = 12.0f;
constexpr float kIconSize = 44.0f;
constexpr Color kIconTop = Color::Hex(0xff5a6e);
constexpr Color kIconBottom = Color::Hex(0xc4163a);
constexpr Color kIconBorder = Color::Hex(0xffe0e4);
// The caption starts after the badge and a gap of 6: 12 + 44 + 6 = 62 from the button's left edge.
constexpr float kCaptionLeft = kIconInset + kIconSize + 6.0f;
constexpr Color kCaptionColor = Color::Hex(0x3a1600);

GameObject* AddVideoIcon(Engine& engine, GameObject& button) {
    platform::RectTransform* icon =
        UiNodeAt(engine, "IconVideo", &button, Alignment::Left, {kIconInset, 0}, {kIconSize, kIconSize});
    auto* badge = icon->gameObject().AddComponent<platform::Image>();
    // Half the side, 22 of 44, makes the square image a full circle.
    badge->cornerRadius = kIconSize * 0.5f;
    badge->gradient = true;
    badge->gradientTop = kIconTop;
    badge->gradientBottom = kIconBottom;
    badge->borderWidth = 2.0f;
    badge->borderColor = kIconBorder;
    // The badge lies over the button, so it must not catch taps meant for it.
    badge->raycastTarget = false;
    // The glyph sits a touch right of centre so the triangle looks centred in the circle.
    platform::RectTransform* glyph = UiNode(engine, "Play", &icon->gameObject());
    glyph->StretchToParent({4, 0, 0, 2});
    AddText(glyph->gameObject(), "\u25B6", {.fontSize = 22, .color = Color::White()});
    return &icon->gameObject();
}

GameObject* AddVideoCaption(Engine& engine, GameObject& button) {
    platform::RectTransform* caption = UiNode(engine, "TxtWatchvideo", &button);
    // The caption stretches with the button, from 62 on the left to 12 short of the right edge, so
    // a wider button gives the text more room.
    caption->StretchToParent({kCaptionLeft, 0, 12, 0});
    auto* text = AddText(caption->gameObject(), "WATCH VIDEO", {.fontSize = 24, .bold = true, .color = kCaptionColor});
    text->wrap = false;  // one line, shrunk to fit beside the badge
    // The size is fitted between 14 and 24, so 24 is the upper limit and narrow buttons get
    // smaller text.
    text->bestFit = true;
    text->minFontSize = 14;
    text->maxFontSize = 24;
    return &caption->gameObject();
}

}  // namespace

GameObject* BuildMessageWithOptionDialog(Engine& engine) {
    const DialogFrame frame = BuildDialogFrame(engine, "MessageWithOptionDialog", "NOTICE", kPanelSize);
    // Equal and opposite offsets place the two buttons symmetrically about the frame's centre
    // line.
    const DialogButton back =
        AddDialogButton(engine, frame, "BackButton", "OK", DialogButtonStyle::Secondary, -kDialogButtonSpread);
    const DialogButton option =
        AddDialogButton(engine, frame, "OptionButton", "", DialogButtonStyle::Primary, kDialogButtonSpread);
    GameObject& optionObject = option.button->gameObject();
    GameObject* icon = AddVideoIcon(engine, optionObject);
    GameObject* caption = AddVideoCaption(engine, optionObject);
    // Hidden to match the plain label state that Start also sets; showVideoicon turns both on.
    icon->SetActive(false);
    caption->SetActive(false);

    auto* dialog = frame.root->AddComponent<MessageWithOptionDialog>();
    dialog->msg = frame.message;
    dialog->optionText = option.label;
    dialog->okText = back.label;
    dialog->optionButton = option.button;
    dialog->icon_video = icon;
    dialog->txt_Watchvideo = caption;
    back.button->onClick.AddListener([self = Ref<MessageWithOptionDialog>(dialog)] {
        if (MessageWithOptionDialog* shown = self.Get()) shown->OnBack();
    });
    return frame.root;
}

}  // namespace aura
