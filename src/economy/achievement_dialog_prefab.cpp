/*
 * Assembles the achievement dialog on top of the shared frame and connects it to its component.
 * The card's elements are made first, then the pointers to the count, the fill and the tick are
 * handed to AchievementDialog, whose Setup writes the real progress into them. The texts and fill
 * amount given here are therefore only starting values.
 */
#include "economy/achievement_dialog_prefab.hpp"

#include <string>

#include "economy/achievement_dialog.hpp"
#include "economy/daily_screen_look.hpp"
#include "economy/shop_screen_look.hpp"
#include "menus/menu_screen_look.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "ui/dialog_frame.hpp"
#include "ui/icon_shapes.hpp"

namespace aura {
namespace {

using platform::Alignment;

constexpr Vec2 kPanelSize{720.0f, 470.0f};
constexpr Vec2 kCardOffset{0.0f, -114.0f};
constexpr Vec2 kCardSize{640.0f, 184.0f};
constexpr float kIconSize = 92.0f;
// The icon starts at 30 and is 92 wide, so it ends at 122 and leaves 22 before the texts.
constexpr float kTextLeft = 144.0f;
constexpr float kTextWidth = 400.0f;
constexpr Vec2 kBarOffset{kTextLeft, 30.0f};
constexpr Vec2 kBarSize{350.0f, 36.0f};
constexpr float kBarInset = 4.0f;
constexpr Color kBarTrack = Color::Hex(0x0d0a26);
constexpr Color kBarRim = Color::Hex(0x4d4596);
constexpr Color kBarTop = Color::Hex(0xfff0a0);
constexpr Color kBarBottom = Color::Hex(0xff8a1a);
constexpr Vec2 kCountOffset{kTextLeft + kBarSize.x + 18.0f, 26.0f};
constexpr Vec2 kCountSize{110.0f, 44.0f};
constexpr float kTickSize = 46.0f;
// The card ends at 114 + 184 = 298 below the panel's top, so the message starts 18 under it and
// ends at 352, leaving the rest of the 470 for the back button.
constexpr Vec2 kMessageOffset{0.0f, -316.0f};
constexpr Vec2 kMessageSize{620.0f, 36.0f};

// Returns the fill, not the track, because the fill's fillAmount is what the dialog changes to
// show progress.
platform::Image* AddBar(Engine& engine, GameObject& card) {
    platform::RectTransform* trackRect = UiNodeAt(engine, "Track", &card, Alignment::BottomLeft, kBarOffset, kBarSize);
    auto* track = trackRect->gameObject().AddComponent<platform::Image>();
    track->color = kBarTrack;
    track->cornerRadius = kBarSize.y * 0.5f;
    track->borderWidth = 2.0f;
    track->borderColor = kBarRim;
    track->raycastTarget = false;

    platform::RectTransform* fillRect = UiNode(engine, "ProgressBar", &trackRect->gameObject());
    fillRect->StretchToParent({kBarInset, kBarInset, kBarInset, kBarInset});
    auto* fill = fillRect->gameObject().AddComponent<platform::Image>();
    // A horizontal fill from the left shows the fraction without resizing the node: 12 of 30
    // adverts gives 0.4 of the width.
    fill->type = platform::ImageType::Filled;
    fill->fillMethod = platform::FillMethod::Horizontal;
    fill->fillOrigin = platform::FillOrigin::Left;
    fill->fillAmount = 0.0f;
    // 18 - 4 = 14, half of the fill's height of 28, so its round ends follow the track's at an
    // even distance.
    fill->cornerRadius = kBarSize.y * 0.5f - kBarInset;
    fill->color = Color::White();
    Shade(*fill, kBarTop, kBarBottom);
    fill->raycastTarget = false;
    return fill;
}

}  // namespace

GameObject* BuildAchievementDialog(Engine& engine) {
    const DialogFrame frame = BuildDialogFrame(engine, "AchievementDialog", "ACHIEVEMENTS", kPanelSize);
    GameObject& panel = frame.content->gameObject();

    GameObject& card =
        AddDailyCard(engine, panel, "Achievement", Alignment::Top, kCardOffset, kCardSize, kDailyLitFace, 22.0f)
            ->gameObject();
    AddAdvertIcon(engine, card, "Icon", Alignment::Left, {30, 0}, kIconSize);
    AddDailyLabel(engine, card, "Name", "ADVERT FAN", Alignment::TopLeft, {kTextLeft, -22}, {kTextWidth, 42},
                  {.fontSize = 32, .bold = true, .color = kDailyTitleColor, .outlineWidth = 2.5f,
                   .outlineColor = kDailyInk},
                  Alignment::Left)
        ->wrap = false;
    AddDailyLabel(engine, card, "Goal",
                  "Watch " + std::to_string(AchievementDialog::kAdsGoal) + " rewarded adverts to the end",
                  Alignment::TopLeft, {kTextLeft, -70}, {kTextWidth + 80.0f, 32},
                  {.fontSize = 22, .color = kDailyTextColor}, Alignment::Left)
        ->wrap = false;
    platform::Image* bar = AddBar(engine, card);
    // The starting text stays only until Setup writes the player's count.
    platform::Text* count = AddDailyLabel(engine, card, "CurrentAdsWatched", "0/30", Alignment::BottomLeft,
                                          kCountOffset, kCountSize,
                                          {.fontSize = 32, .bold = true, .color = Color::White(),
                                           .outlineWidth = 2.0f, .outlineColor = kDailyInk},
                                          Alignment::Left);
    count->wrap = false;
    GameObject* tick = AddClaimedTick(engine, card, "CompleteMark", Alignment::TopRight, {-18, -18}, kTickSize);

    frame.message->text = "Every advert watched to the end counts, and unlocks fighters on the way.";
    frame.message->wrap = false;
    frame.message->rectTransform()->AnchorAt(Alignment::Top, kMessageOffset, kMessageSize);
    frame.message->fontSize = 22;
    frame.message->maxFontSize = 22;
    frame.message->color = kDailyDimText;

    const DialogButton back = AddDialogButton(engine, frame, "BackButton", "BACK", DialogButtonStyle::Primary, 0.0f);
    // The component needs every element to exist already, and the click binding needs the
    // component, so this comes last.
    auto* dialog = frame.root->AddComponent<AchievementDialog>();
    dialog->CurrentAdsWatched = count;
    dialog->ProgressBar = bar;
    dialog->CompleteMark = tick;
    BindClick(*back.button, *dialog, &AchievementDialog::OnBack);
    return frame.root;
}

}  // namespace aura
