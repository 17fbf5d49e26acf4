/*
 * Builds the loading panel used between scenes. CreateLoadMainMenu gets a full-screen cover with
 * its canvas group, adds the title, the tagline, the bar and the percentage as children, and wires
 * the group, the percentage and the fill to the LoadMainMenu component. ShowBackground and
 * LoadScene then work through those three references. The starting state matches a load that has
 * not begun: an empty fill, a text of "0%" and an inactive panel.
 */
#include "core/load_main_menu_prefab.hpp"

#include "core/load_main_menu.hpp"
#include "core/title_banner.hpp"
#include "core/ui_node.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace aura {
namespace {

using platform::Alignment;

// Layout of the panel on the 1280x720 reference canvas.
constexpr int kSortingOrder = 1000;  // above every view, dialog and HUD
constexpr Color kSkyTop = Color::Hex(0x1c1450);
constexpr Color kSkyBottom = Color::Hex(0x05040d);
constexpr Vec2 kTaglineOffset{0, -20};
constexpr Vec2 kTaglineSize{900, 40};
constexpr Vec2 kBarOffset{0, 120};
constexpr Vec2 kBarSize{640, 24};
constexpr float kBarInset = 4.0f;
constexpr Vec2 kPercentOffset{0, 165};
constexpr Vec2 kPercentSize{300, 44};

}  // namespace

LoadMainMenu* CreateLoadMainMenu(Engine& engine, GameObject* parent) {
    platform::CanvasGroup* group = AddFullScreenCover(engine, "LoadMainMenu", parent, kSortingOrder, kSkyTop, kSkyBottom);
    GameObject& panel = group->gameObject();
    auto* loader = panel.AddComponent<LoadMainMenu>();

    AddTitleBanner(engine, &panel);
    AddText(UiNodeAt(engine, "Tagline", &panel, Alignment::Center, kTaglineOffset, kTaglineSize)->gameObject(),
            "Charge your aura. Break their guard.", {.fontSize = 28, .color = Color::Hex(0xc9c3ff)});

    platform::RectTransform* track = UiNodeAt(engine, "LoadingBar", &panel, Alignment::Bottom, kBarOffset, kBarSize);
    auto* trackImage = track->gameObject().AddComponent<platform::Image>();
    trackImage->color = Color::Hex(0x1d1840);
    trackImage->cornerRadius = kBarSize.y * 0.5f;
    trackImage->borderWidth = 2.0f;
    trackImage->borderColor = Color::Hex(0x6b5ee0);

    // The fill is a child of the track and stretches with it, so a change to the track's place or
    // size carries over.
    platform::RectTransform* fill = UiNode(engine, "LoadingImage", &track->gameObject());
    fill->StretchToParent({kBarInset, kBarInset, kBarInset, kBarInset});
    auto* fillImage = fill->gameObject().AddComponent<platform::Image>();
    fillImage->type = platform::ImageType::Filled;
    fillImage->fillMethod = platform::FillMethod::Horizontal;
    // LoadScene raises this towards 1; a Filled image shows only that share of itself, so 0.25
    // shows a quarter of the bar.
    fillImage->fillAmount = 0.0f;
    fillImage->gradient = true;
    fillImage->gradientTop = Color::Hex(0xffe866);
    fillImage->gradientBottom = Color::Hex(0xff7a00);
    // (24 - 2 * 4) * 0.5 = 8, the track's radius of 12 less the inset of 4, so the two rounded
    // outlines stay parallel.
    fillImage->cornerRadius = (kBarSize.y - 2 * kBarInset) * 0.5f;
    fillImage->color = Color::White().WithAlpha(0.0f);  // ShowBackground fades it in

    auto* percent = AddText(
        UiNodeAt(engine, "Progress", &panel, Alignment::Bottom, kPercentOffset, kPercentSize)->gameObject(), "0%",
        {.fontSize = 32, .bold = true, .color = Color::White(), .outlineWidth = 2.0f,
         .outlineColor = Color::Hex(0x140f30)});

    loader->canv = group;
    loader->progressTx = percent;
    loader->LoadingImage = fillImage;
    // Switched off once the references are set; ShowBackground switches it on again before it
    // starts the fade.
    panel.SetActive(false);
    return loader;
}

}  // namespace aura
