/*
 * Builds the common body of a dialog: a dimming backdrop, a centred panel with title, divider and
 * message, and the pop-in component. BuildDialogFrame runs first and returns the pointers a dialog
 * fills in; AddDialogButton then hangs buttons on the panel of that frame. The vertical constants
 * depend on each other, since they split the panel's height between title, message and buttons.
 */
#include "ui/dialog_frame.hpp"

#include "core/ui_node.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "ui/card_frame.hpp"
#include "ui/dialog_pop_in.hpp"

namespace aura {
namespace {

using platform::Alignment;

// The shared look, on the 1280x720 reference canvas; the panel stays centred on wider screens.
constexpr Color kBackdrop = Color::Hex(0x05040d, 0.68f);

// Title, divider and message stack down from the panel's top: the title spans 30 to 82, the
// divider 92 to 95, and the message starts at 108.
constexpr float kTitleTop = 30.0f;
constexpr float kTitleHeight = 52.0f;
constexpr float kSideInset = 48.0f;
constexpr Color kTitleColor = Color::Hex(0xffe27a);
constexpr Color kTitleOutline = Color::Hex(0x1a0f3a);

constexpr float kDividerTop = 92.0f;
constexpr float kDividerHeight = 3.0f;
constexpr Color kDividerColor = Color::Hex(0x8a7bff, 0.55f);

constexpr float kMessageTop = 108.0f;
constexpr float kMessageBottom = 120.0f;  // above the buttons
constexpr Color kMessageColor = Color::Hex(0xebe8ff);
constexpr int kMessageFontSize = 28;
constexpr int kMessageMinFontSize = 18;

// A button reaches 36 + 66 = 102 above the panel's foot, leaving 18 below the message, which ends
// at 120. Raise kMessageBottom along with either value.
constexpr float kButtonFoot = 36.0f;
constexpr Vec2 kButtonSize{240.0f, 66.0f};
constexpr int kButtonFontSize = 28;

// Returning a reference is fine because both looks are namespace constants that outlive every
// call. Any style other than Primary gets the slate look.
const ButtonLook& LookOf(DialogButtonStyle style) {
    return style == DialogButtonStyle::Primary ? kGoldButton : kSlateButton;
}

}  // namespace

DialogFrame BuildDialogFrame(Engine& engine, const std::string& name, const std::string& title, Vec2 panelSize) {
    // Created without a parent, so placing the dialog in a screen is left to the caller.
    platform::RectTransform* root = UiNode(engine, name, nullptr);
    root->StretchToParent();
    GameObject& dialog = root->gameObject();
    auto* group = dialog.AddComponent<platform::CanvasGroup>();

    platform::RectTransform* backdrop = UiNode(engine, "Backdrop", &dialog);
    backdrop->StretchToParent();
    // The image keeps taking taps, which stops them from reaching what lies beneath the dialog.
    backdrop->gameObject().AddComponent<platform::Image>()->color = kBackdrop;

    // The name and the place directly under the root matter: BaseDialog::Awake looks up "Content"
    // to set contentRect.
    platform::RectTransform* content = UiNodeAt(engine, "Content", &dialog, Alignment::Center, {0, 0}, panelSize);
    GameObject& panel = content->gameObject();
    PaintCard(*panel.AddComponent<platform::Image>(), kPanelCard);

    // A panel 640 wide leaves 640 - 96 = 544 for title and divider.
    const float innerWidth = panelSize.x - 2.0f * kSideInset;
    auto* titleText = AddText(
        UiNodeAt(engine, "Title", &panel, Alignment::Top, {0, -kTitleTop}, {innerWidth, kTitleHeight})->gameObject(),
        title,
        {.fontSize = 36, .bold = true, .color = kTitleColor, .outlineWidth = 2.5f, .outlineColor = kTitleOutline,
         .shadow = true});

    platform::RectTransform* divider =
        UiNodeAt(engine, "Divider", &panel, Alignment::Top, {0, -kDividerTop}, {innerWidth, kDividerHeight});
    auto* dividerImage = divider->gameObject().AddComponent<platform::Image>();
    dividerImage->color = kDividerColor;
    dividerImage->cornerRadius = kDividerHeight * 0.5f;
    dividerImage->raycastTarget = false;

    platform::RectTransform* messageRect = UiNode(engine, "Message", &panel);
    // The message takes what is left: in a panel 400 high, 400 - 108 - 120 = 172.
    messageRect->StretchToParent({kSideInset, kMessageTop, kSideInset, kMessageBottom});
    // Starts empty; the caller writes the text through the returned pointer.
    auto* messageText = AddText(messageRect->gameObject(), "", {.fontSize = kMessageFontSize, .color = kMessageColor});
    messageText->bestFit = true;
    messageText->minFontSize = kMessageMinFontSize;
    messageText->maxFontSize = kMessageFontSize;

    auto* pop = dialog.AddComponent<DialogPopIn>();
    pop->group = group;
    pop->panel = &panel;
    return {&dialog, content, titleText, messageText};
}

// `x` is measured from the middle of the panel's bottom edge: buttons at -140 and 140, each 240
// wide, leave a gap of 40.
DialogButton AddDialogButton(Engine& engine, const DialogFrame& frame, const std::string& name,
                             const std::string& label, DialogButtonStyle style, float x) {
    const ButtonLook& look = LookOf(style);
    platform::RectTransform* rect =
        UiNodeAt(engine, name, &frame.content->gameObject(), Alignment::Bottom, {x, kButtonFoot}, kButtonSize);
    GameObject& object = rect->gameObject();
    // A radius of half the height, 33, rounds the ends into a capsule.
    platform::Button* button = AddButtonFace(object, ButtonCard(look, kButtonSize.y * 0.5f)).button;
    platform::Text* text = AddButtonLabel(engine, object, label, look, kButtonFontSize, {16, 0, 16, 0});
    return {button, text};
}

}  // namespace aura
