/*
 * Builds the continue offer's object tree and wires it to a reborn component. BuildRebornView
 * makes the dimmed root and adds the component early, because the later steps store the seconds
 * label, the bar and the decline button in it and bind clicks to its methods. AddDial and
 * AddCountdownBar each return the one element that reborn changes while it counts.
 */
#include "battle/reborn_prefab.hpp"

#include <string>

#include "battle/battle_look.hpp"
#include "battle/reborn.hpp"
#include "core/ui_node.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "ui/icon_shapes.hpp"

namespace aura {
namespace {

using platform::Alignment;

// Layout on the 1280x720 reference canvas, offsets from the panel's middle; the panel stays centred.
constexpr Color kDimTop = Color::Hex(0x0a0308, 0.6f);
constexpr Color kDimBottom = Color::Hex(0x3a060c, 0.85f);
// Half the height is 285 and y grows upward. From the top the stack runs: title 262 to 182, dial
// 173 to 23, bar 4 to -20, revive buttons -63 to -145, decline button -183 to -245. A change to
// one size or offset has to keep these bands apart.
constexpr Vec2 kPanelSize{660, 570};
constexpr Vec2 kTitleOffset{0, 222};
constexpr Vec2 kTitleSize{560, 80};

constexpr Vec2 kDialOffset{0, 98};
constexpr float kDialSize = 150.0f;
constexpr Color kDialTop = Color::Hex(0x5a2330);
constexpr Color kDialBottom = Color::Hex(0x1c0a12);
constexpr Color kDialRim = Color::Hex(0xff6a4a);

constexpr Vec2 kBarOffset{0, -8};
constexpr Vec2 kBarSize{500, 24};
// Gap between the track and the fill on each side: the fill is 492 by 16 inside the 500 by 24
// track.
constexpr float kBarInset = 4.0f;

constexpr Vec2 kReviveSize{280, 82};
constexpr float kReviveY = -104.0f;
// Distance of each revive button's middle from the panel's middle. With buttons 280 wide it leaves
// 24 between them and 38 to the panel's edge.
constexpr float kReviveSpread = 152.0f;
constexpr float kCoinSize = 38.0f;
constexpr Vec2 kDeclineOffset{0, -214};
constexpr Vec2 kDeclineSize{250, 62};

platform::Image* AddCountdownBar(Engine& engine, GameObject& panel) {
    platform::RectTransform* track = UiNodeAt(engine, "Bar", &panel, Alignment::Center, kBarOffset, kBarSize);
    auto* trackImage = track->gameObject().AddComponent<platform::Image>();
    trackImage->color = Color::Hex(0x1a0a14);
    trackImage->cornerRadius = kBarSize.y * 0.5f;
    trackImage->borderWidth = 2.0f;
    trackImage->borderColor = Color::Hex(0xb04a52);
    trackImage->raycastTarget = false;

    platform::RectTransform* fill = UiNode(engine, "LoadingImage", &track->gameObject());
    fill->StretchToParent({kBarInset, kBarInset, kBarInset, kBarInset});
    auto* fillImage = fill->gameObject().AddComponent<platform::Image>();
    // reborn drives the bar through fillAmount, which cuts the image only in the Filled type;
    // Horizontal makes it shrink along its length.
    fillImage->type = platform::ImageType::Filled;
    fillImage->fillMethod = platform::FillMethod::Horizontal;
    fillImage->gradient = true;
    fillImage->gradientTop = Color::Hex(0xffe36b);
    fillImage->gradientBottom = Color::Hex(0xff5a1c);
    fillImage->cornerRadius = (kBarSize.y - 2 * kBarInset) * 0.5f;
    fillImage->raycastTarget = false;
    return fillImage;
}

platform::Text* AddDial(Engine& engine, GameObject& panel) {
    GameObject& dial =
        UiNodeAt(engine, "Dial", &panel, Alignment::Center, kDialOffset, {kDialSize, kDialSize})->gameObject();
    auto* image = dial.AddComponent<platform::Image>();
    // Half the side, 75 of 150, rounds the square into a circle.
    image->cornerRadius = kDialSize * 0.5f;
    image->gradient = true;
    image->gradientTop = kDialTop;
    image->gradientBottom = kDialBottom;
    image->borderWidth = 5.0f;
    image->borderColor = kDialRim;
    image->shadow = true;
    image->shadowColor = kDialRim.WithAlpha(0.5f);
    // Without an offset the soft shadow spreads evenly and reads as a glow around the rim.
    image->shadowOffset = {0.0f, 0.0f};
    image->shadowSoftness = 22.0f;
    image->raycastTarget = false;
    platform::RectTransform* seconds = UiNode(engine, "txt_sec", &dial);
    seconds->StretchToParent();
    // Set-up writes over this text; 6 is also what the starting 6.2 seconds read as.
    return AddText(seconds->gameObject(), "6",
                   {.fontSize = 96, .bold = true, .color = Color::White(), .outlineWidth = 3.0f,
                    .outlineColor = Color::Hex(0x3a0a10), .shadow = true});
}

}  // namespace

GameObject* BuildRebornView(Engine& engine) {
    GameObject* root = BuildBattleScreen(engine, "Reborn", kDimTop, kDimBottom);
    auto* view = root->AddComponent<reborn>();
    GameObject& panel = AddBattlePanel(engine, *root, "Panel", Alignment::Center, {0, 0}, kPanelSize)->gameObject();
    AddHeading(engine, panel, "Title", "CONTINUE?", Alignment::Center, kTitleOffset, kTitleSize, 64,
               Color::Hex(0xffe27a), Color::Hex(0x1a0f3a));
    view->txt_sec = AddDial(engine, panel);
    view->LoadingImage = AddCountdownBar(engine, panel);

    BattleButton zeni = AddBattleButton(engine, panel, "Btn_zeni", "REVIVE " + std::to_string(reborn::kRebornPrice),
                                        BattleButtonStyle::Hero, Alignment::Center, {-kReviveSpread, kReviveY},
                                        kReviveSize);
    // The right inset is 18 + 38 + 12 = 68, which keeps the text out of the coin's end of the
    // button.
    zeni.label->rectTransform()->StretchToParent({18, 0, 18 + kCoinSize + 12, 0});
    AddZeniCoin(engine, zeni.button->gameObject(), "Coin", Alignment::Right, {-24, 0}, kCoinSize);
    BindClick(*zeni.button, *view, &reborn::OnRebornDiamond);

    BattleButton advert = AddBattleButton(engine, panel, "Btn_ads", "WATCH AD", BattleButtonStyle::Advert,
                                          Alignment::Center, {kReviveSpread, kReviveY}, kReviveSize);
    BindClick(*advert.button, *view, &reborn::OnReborn);

    BattleButton decline = AddBattleButton(engine, panel, "Btn_nothanks", "NO THANKS", BattleButtonStyle::Secondary,
                                           Alignment::Center, kDeclineOffset, kDeclineSize);
    BindClick(*decline.button, *view, &reborn::OnBack);
    // The whole object is stored, since set-up hides it and the countdown shows it again.
    view->Btn_nothanks = &decline.button->gameObject();
    return root;
}

}  // namespace aura
