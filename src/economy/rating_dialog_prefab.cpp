/*
 * Assembles the rating dialog in code: the shared frame supplies the panel, title and message
 * label, and the stars, the thank-you row and two buttons are added to it. The RatingDialog
 * component goes on the frame's root last, because the click bindings need both the finished
 * buttons and the component whose handlers they call.
 */
#include "economy/rating_dialog_prefab.hpp"

#include <string>

#include "economy/daily_screen_look.hpp"
#include "economy/rating_dialog.hpp"
#include "menus/menu_screen_look.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "ui/dialog_frame.hpp"
#include "ui/icon_shapes.hpp"

namespace aura {
namespace {

using platform::Alignment;

// The offsets below are tuned to this size: the 584 wide message leaves 48 at either side of the
// 680 wide panel.
constexpr Vec2 kPanelSize{680.0f, 470.0f};
constexpr int kStarCount = 5;
constexpr float kStarSize = 62.0f;
constexpr float kStarGap = 10.0f;
constexpr float kStarsTop = -104.0f;
constexpr Color kStarColor = Color::Hex(0xffd45c);
constexpr Color kStarOutline = Color::Hex(0x8a3a00);
constexpr Vec2 kMessageOffset{0.0f, -190.0f};
constexpr Vec2 kMessageSize{584.0f, 84.0f};
constexpr float kThanksTop = -290.0f;
constexpr float kGemSize = 40.0f;
constexpr Vec2 kThanksSize{300.0f, 40.0f};

void AddStars(Engine& engine, GameObject& panel) {
    const float stride = kStarSize + kStarGap;
    for (int i = 0; i < kStarCount; ++i) {
        // Centres the row on the panel: with a stride of 72 the five stars sit at -144, -72, 0, 72
        // and 144. Another star count stays centred too.
        const float x = (static_cast<float>(i) - (kStarCount - 1) * 0.5f) * stride;
        platform::Text* star = AddDailyLabel(engine, panel, "Star" + std::to_string(i), "\u2605", Alignment::Top,
                                             {x, kStarsTop}, {kStarSize, kStarSize},
                                             {.fontSize = 56, .bold = true, .color = kStarColor,
                                              .outlineWidth = 2.5f, .outlineColor = kStarOutline, .shadow = true});
        star->wrap = false;
    }
}

void AddThanks(Engine& engine, GameObject& panel) {
    // The gem and its line, centred together as one row.
    const float rowWidth = kGemSize + 10.0f + kThanksSize.x;
    // The row is 40 + 10 + 300 = 350 wide, so it starts at -175. Positions are centres, hence the
    // half sizes: the gem lands at -155 and the label at 25.
    const float left = -rowWidth * 0.5f;
    AddDiamondGem(engine, panel, "Diamond", Alignment::Top, {left + kGemSize * 0.5f, kThanksTop}, kGemSize);
    // The amount comes from the constant that OnYes pays, so text and payment cannot drift apart.
    platform::Text* thanks = AddDailyLabel(
        engine, panel, "Thanks", "+" + std::to_string(RatingDialog::kThanksDiamonds) + " as a thank-you",
        Alignment::Top, {left + kGemSize + 10.0f + kThanksSize.x * 0.5f, kThanksTop}, kThanksSize,
        {.fontSize = 28, .bold = true, .color = kDailyTitleColor, .outlineWidth = 2.0f, .outlineColor = kDailyInk},
        Alignment::Left);
    // Kept on one line so that it stays level with the gem.
    thanks->wrap = false;
}

}  // namespace

GameObject* BuildRatingDialog(Engine& engine) {
    const DialogFrame frame = BuildDialogFrame(engine, "RatingDialog", "ENJOYING THE FIGHT?", kPanelSize);
    GameObject& panel = frame.content->gameObject();
    AddStars(engine, panel);
    frame.message->text = "If Aura Clash lights up your day, rate it on the store. It only takes a moment!";
    // Replaces the placement the shared frame gave its message, making room for the stars above
    // and the thank-you below.
    frame.message->rectTransform()->AnchorAt(Alignment::Top, kMessageOffset, kMessageSize);
    frame.message->fontSize = 26;
    frame.message->maxFontSize = 26;
    AddThanks(engine, panel);

    const DialogButton no =
        AddDialogButton(engine, frame, "NoButton", "LATER", DialogButtonStyle::Secondary, -kDialogButtonSpread);
    const DialogButton yes =
        AddDialogButton(engine, frame, "YesButton", "RATE NOW", DialogButtonStyle::Primary, kDialogButtonSpread);
    auto* dialog = frame.root->AddComponent<RatingDialog>();
    dialog->msg = frame.message;
    BindClick(*no.button, *dialog, &RatingDialog::OnNo);
    BindClick(*yes.button, *dialog, &RatingDialog::OnYes);
    return frame.root;
}

}  // namespace aura
