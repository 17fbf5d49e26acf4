/*
 * Builds the loading panel shown before a fight, as a tree of UI nodes under one full-screen
 * cover. CreateLoadBattle takes the cover's canvas group, hangs the emblem, the caption, the bar
 * and the read-out on the cover's object, then hands the group, the read-out and the bar's fill to
 * the LoadBattle component. HideLoadBattle later works through the group and the fill, so a new
 * node that must fade with the panel belongs under the same object.
 */
#include "core/load_battle_prefab.hpp"

#include "core/load_battle.hpp"
#include "core/ui_node.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace aura {
namespace {

using platform::Alignment;

// Layout of the panel on the 1280x720 reference canvas.
constexpr int kSortingOrder = 950;  // above the view-loading overlay, below the scene loading panel
constexpr Color kSkyTop = Color::Hex(0x3a0d12);
constexpr Color kSkyBottom = Color::Hex(0x0b0306);

// Two slanted bars crossing above the caption: the fight's emblem.
constexpr Vec2 kEmblemOffset{0, 70};
constexpr Vec2 kBladeSize{300, 26};
constexpr float kBladeAngle = 28.0f;
constexpr Color kBladeLeft = Color::Hex(0xff9b2e);
constexpr Color kBladeRight = Color::Hex(0x4fb4ff);
constexpr Vec2 kCaptionOffset{0, -40};
constexpr Vec2 kCaptionSize{900, 70};

constexpr Vec2 kBarOffset{0, 120};
constexpr Vec2 kBarSize{640, 24};
constexpr float kBarInset = 4.0f;
constexpr Vec2 kReadOutOffset{0, 165};
constexpr Vec2 kReadOutSize{600, 44};

// Adds one bar of the emblem. Both calls use the same centre and size with opposite angles, 28 and
// -28, so the two bars cross in the middle as an X.
void AddBlade(Engine& engine, GameObject& panel, const char* name, float angle, Color color) {
    platform::RectTransform* blade = UiNodeAt(engine, name, &panel, Alignment::Center, kEmblemOffset, kBladeSize);
    blade->transform().localRotation = angle;
    auto* image = blade->gameObject().AddComponent<platform::Image>();
    image->color = color;
    // Half the height of 26 gives a radius of 13, which rounds the ends fully.
    image->cornerRadius = kBladeSize.y * 0.5f;
    image->shadow = true;
    image->shadowColor = color.WithAlpha(0.6f);
    // With no offset, the soft shadow in the bar's own colour spreads evenly around it and reads
    // as a glow.
    image->shadowOffset = {0.0f, 0.0f};
    image->shadowSoftness = 18.0f;
}

}  // namespace

LoadBattle* CreateLoadBattle(Engine& engine, GameObject* parent) {
    platform::CanvasGroup* group = AddFullScreenCover(engine, "LoadBattle", parent, kSortingOrder, kSkyTop, kSkyBottom);
    GameObject& panel = group->gameObject();
    auto* loader = panel.AddComponent<LoadBattle>();

    AddBlade(engine, panel, "BladeLeft", kBladeAngle, kBladeLeft);
    AddBlade(engine, panel, "BladeRight", -kBladeAngle, kBladeRight);
    AddText(UiNodeAt(engine, "Caption", &panel, Alignment::Center, kCaptionOffset, kCaptionSize)->gameObject(),
            "TO THE ARENA",
            {.fontSize = 64, .bold = true, .color = Color::Hex(0xffe7b0), .outlineWidth = 4.0f,
             .outlineColor = Color::Hex(0x4a0e08), .shadow = true});

    platform::RectTransform* track = UiNodeAt(engine, "LoadingBar", &panel, Alignment::Bottom, kBarOffset, kBarSize);
    auto* trackImage = track->gameObject().AddComponent<platform::Image>();
    trackImage->color = Color::Hex(0x2a0b0e);
    trackImage->cornerRadius = kBarSize.y * 0.5f;
    trackImage->borderWidth = 2.0f;
    trackImage->borderColor = Color::Hex(0xc2452c);

    platform::RectTransform* fill = UiNode(engine, "LoadingImage", &track->gameObject());
    // An inset of 4 on each side of the 640x24 track leaves a fill of 632x16, so the track's
    // border of 2 stays visible.
    fill->StretchToParent({kBarInset, kBarInset, kBarInset, kBarInset});
    auto* fillImage = fill->gameObject().AddComponent<platform::Image>();
    fillImage->type = platform::ImageType::Filled;
    fillImage->fillMethod = platform::FillMethod::Horizontal;
    fillImage->gradient = true;
    fillImage->gradientTop = Color::Hex(0xffd36b);
    fillImage->gradientBottom = Color::Hex(0xe0401c);
    // Half the fill's own height: (24 - 2 * 4) * 0.5 = 8, which is the track's radius of 12 less
    // the inset.
    fillImage->cornerRadius = (kBarSize.y - 2 * kBarInset) * 0.5f;

    auto* readOut = AddText(
        UiNodeAt(engine, "Progress", &panel, Alignment::Bottom, kReadOutOffset, kReadOutSize)->gameObject(),
        "Fighters, take your places", {.fontSize = 30, .bold = true, .color = Color::White(), .outlineWidth = 2.0f,
                                       .outlineColor = Color::Hex(0x2a0708)});

    loader->canv = group;
    loader->progressTx = readOut;
    loader->LoadingImage = fillImage;
    panel.SetActive(false);
    return loader;
}

}  // namespace aura
