/*
 * Assembles the loading overlay from a full-screen cover, a ring, an orb and a caption, then
 * attaches the component that animates them. The cover supplies the canvas group used for fading,
 * and its object becomes the parent of everything else. References are handed over once the pieces
 * exist, and the panel is switched off last.
 */
#include "ui/load_ui_view_prefab.hpp"

#include "core/ui_node.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "ui/load_ui_view.hpp"

namespace aura {
namespace {

using platform::Alignment;

// Layout on the 1280x720 reference canvas.
constexpr int kSortingOrder = 900;  // above every view and dialog, below the scene loading panel
constexpr Color kSkyTop = Color::Hex(0x1a1446);
constexpr Color kSkyBottom = Color::Hex(0x07060f);
// Shared by ring and orb, so they stay concentric. The ring reaches 88 below its centre, to -48,
// and the caption's box starts at -70, which leaves a gap of 22.
constexpr Vec2 kEmblemOffset{0, 40};
constexpr float kRingSize = 176.0f;
constexpr float kRingWidth = 4.0f;
constexpr Color kRingColor = Color::Hex(0x7d6cff);
// At the pulse's peak the orb is 112 * 1.12, about 125 wide, still inside the ring's inner width
// of 176 - 2 * 4 = 168.
constexpr float kOrbSize = 112.0f;
constexpr Color kOrbCore = Color::Hex(0xfff3a0);
constexpr Color kOrbRim = Color::Hex(0xff8a00);
constexpr Color kOrbGlow = Color::Hex(0xff9d2e, 0.55f);
constexpr float kOrbGlowSoftness = 30.0f;
constexpr Vec2 kCaptionOffset{0, -90};
constexpr Vec2 kCaptionSize{400, 40};

}  // namespace

LoadUIView* CreateLoadUIView(Engine& engine, GameObject* parent) {
    // Full-screen and a raycast target: while the cover is up, taps land here and not on the views.
    platform::CanvasGroup* group = AddFullScreenCover(engine, "LoadUIView", parent, kSortingOrder, kSkyTop, kSkyBottom);
    GameObject& panel = group->gameObject();
    auto* overlay = panel.AddComponent<LoadUIView>();

    platform::RectTransform* ring =
        UiNodeAt(engine, "Ring", &panel, Alignment::Center, kEmblemOffset, {kRingSize, kRingSize});
    auto* ringImage = ring->gameObject().AddComponent<platform::Image>();
    // A clear fill leaves only the border visible, and a radius of half the side bends it into a
    // circle.
    ringImage->color = Color::Clear();
    ringImage->cornerRadius = kRingSize * 0.5f;
    ringImage->borderWidth = kRingWidth;
    ringImage->borderColor = kRingColor;

    platform::RectTransform* orb =
        UiNodeAt(engine, "Orb", &panel, Alignment::Center, kEmblemOffset, {kOrbSize, kOrbSize});
    auto* orbImage = orb->gameObject().AddComponent<platform::Image>();
    orbImage->cornerRadius = kOrbSize * 0.5f;
    orbImage->gradient = true;
    orbImage->gradientTop = kOrbCore;
    orbImage->gradientBottom = kOrbRim;
    orbImage->shadow = true;
    orbImage->shadowColor = kOrbGlow;
    // With no offset the soft shadow spreads evenly and reads as a glow.
    orbImage->shadowOffset = {0.0f, 0.0f};
    orbImage->shadowSoftness = kOrbGlowSoftness;

    AddText(UiNodeAt(engine, "Caption", &panel, Alignment::Center, kCaptionOffset, kCaptionSize)->gameObject(),
            "LOADING",
            {.fontSize = 28, .bold = true, .color = Color::Hex(0xc9c3ff), .outlineWidth = 2.0f,
             .outlineColor = Color::Hex(0x140f30)});

    // OnEnable looks at pulse once per activation and skips the animation when it is empty, so
    // both references are set before the overlay is first shown.
    overlay->canv = group;
    overlay->pulse = &orb->gameObject();
    panel.SetActive(false);
    return overlay;
}

}  // namespace aura
