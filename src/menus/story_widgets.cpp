/*
 * Builds the shared parts of the story screens on top of the general node, card and button
 * helpers. Each function creates a node under the given parent, adds the image or text and returns
 * a pointer for the caller to adjust or wire up; MakeRing and ShowText instead change something
 * that already exists. Both glow functions differ only in how they place the holder and leave the
 * discs to FillGlow, and the top bar is put together from the label and button functions here.
 */
#include "menus/story_widgets.hpp"

#include <array>

#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace aura {
namespace {

using platform::Alignment;

constexpr float kLabelInset = 14.0f;

constexpr Vec2 kBackSize{170.0f, 58.0f};
constexpr Vec2 kBackOffset{24.0f, 0.0f};
constexpr Vec2 kTitleSize{620.0f, 70.0f};

// A glow's discs, widest and faintest first; each is as strong as the translucent discs it stands for
// would be where they overlap.
constexpr std::array<float, 6> kGlowSpread{1.9f, 1.7f, 1.5f, 1.32f, 1.16f, 1.02f};
// Disc i alone has strength 0.1 + 0.12 * i, so the six run from 0.1 to 0.7. A ninth entry in
// kGlowSpread would pass 1 and break the blending.
constexpr float kGlowFirstStrength = 0.1f;
constexpr float kGlowStrengthStep = 0.12f;

// Adds the discs widest first, so each smaller and stronger one lies over the middle of the last.
// `over` should match what is really behind the glow, or the outer discs show as a visible patch.
void FillGlow(Engine& engine, GameObject& glow, float diameter, Color color, Color over) {
    float shown = 0.0f;
    for (std::size_t i = 0; i < kGlowSpread.size(); ++i) {
        // What still shows through shrinks with each layer: after 0.1 comes 1 - 0.9 * 0.78 =
        // 0.298, then 0.537, and the sixth disc reaches about 0.97.
        shown = 1.0f - (1.0f - shown) * (1.0f - (kGlowFirstStrength + kGlowStrengthStep * static_cast<float>(i)));
        const float size = diameter * kGlowSpread[i];
        platform::Image* disc =
            UiNodeAt(engine, "Disc" + std::to_string(i), &glow, Alignment::Center, {0, 0}, {size, size})
                ->gameObject()
                .AddComponent<platform::Image>();
        disc->raycastTarget = false;
        disc->cornerRadius = size * 0.5f;
        // The colour's alpha scales the mix rather than the disc's transparency: at alpha 0.5 the
        // first disc is 5% `color` and 95% `over`, yet fully opaque.
        disc->color = LerpColor(over, color, color.a * shown).WithAlpha(1.0f);
    }
}

}  // namespace

StoryButton AddStoryButton(Engine& engine, GameObject* parent, const std::string& name, const std::string& label,
                           Alignment where, Vec2 offset, Vec2 size, const StoryButtonLook& look, int fontSize) {
    GameObject& object = UiNodeAt(engine, name, parent, where, offset, size)->gameObject();
    // A corner radius of half the height rounds the ends fully; with equal width and height the
    // button becomes a circle.
    const ButtonFace face = AddButtonFace(object, ButtonCard(look, size.y * 0.5f));
    if (label.empty()) return {face.button, face.image, nullptr};
    platform::Text* text = AddButtonLabel(engine, object, label, look, fontSize, {kLabelInset, 0, kLabelInset, 0});
    return {face.button, face.image, text};
}

platform::Image* AddImageTo(GameObject& object, bool takesTaps) {
    auto* image = object.AddComponent<platform::Image>();
    image->raycastTarget = takesTaps;
    return image;
}

// Does nothing once the label is gone, so callers may hold the reference longer than the label
// exists.
void ShowText(const Ref<platform::Text>& text, const std::string& value) {
    if (platform::Text* label = text.Get()) label->text = value;
}

// Both anchors share one point, so sizeDelta is the whole size in pixels and doesn't stretch with
// the parent; only the position follows its width and height.
platform::RectTransform* UiNodeAtFraction(Engine& engine, const std::string& name, GameObject* parent,
                                          Vec2 fraction, Vec2 size) {
    platform::RectTransform* rect = UiNode(engine, name, parent);
    rect->anchorMin = fraction;
    rect->anchorMax = fraction;
    rect->pivot = {0.5f, 0.5f};
    rect->sizeDelta = size;
    rect->SetAnchoredPosition({0.0f, 0.0f});
    return rect;
}

platform::Image* AddDisc(Engine& engine, GameObject* parent, const std::string& name, Alignment where, Vec2 offset,
                         float diameter, Color color) {
    auto* image =
        UiNodeAt(engine, name, parent, where, offset, {diameter, diameter})->gameObject().AddComponent<platform::Image>();
    image->cornerRadius = diameter * 0.5f;
    image->color = color;
    image->raycastTarget = false;
    return image;
}

// Overwrites the image's type, fill, colour, radius and border, so a colour set earlier is lost.
// The white body is never seen at a fill of 0.
void MakeRing(platform::Image& image, float radius, float width, Color color) {
    image.type = platform::ImageType::Filled;
    image.fillAmount = 0.0f;
    image.color = Color::White();
    image.cornerRadius = radius;
    image.borderWidth = width;
    image.borderColor = color;
}

GameObject* AddGlow(Engine& engine, GameObject* parent, const std::string& name, Alignment where, Vec2 offset,
                    float diameter, Color color, Color over) {
    // The holder is as wide as the widest disc, which relies on kGlowSpread starting with its
    // largest value: a diameter of 100 gives 190.
    const float widest = diameter * kGlowSpread.front();
    platform::RectTransform* rect = UiNode(engine, name, parent);
    rect->AnchorAt(where, offset, {widest, widest});
    // Centred on the point asked for, whichever point of the parent it is measured from.
    rect->pivot = {0.5f, 0.5f};
    FillGlow(engine, rect->gameObject(), diameter, color, over);
    return &rect->gameObject();
}

GameObject* AddGlowAtFraction(Engine& engine, GameObject* parent, const std::string& name, Vec2 fraction,
                              float diameter, Color color, Color over) {
    const float widest = diameter * kGlowSpread.front();
    GameObject& glow = UiNodeAtFraction(engine, name, parent, fraction, {widest, widest})->gameObject();
    FillGlow(engine, glow, diameter, color, over);
    return &glow;
}

platform::Image* AddStoryPanel(Engine& engine, GameObject* parent, const std::string& name, Alignment where,
                               Vec2 offset, Vec2 size, float radius) {
    return AddCard(engine, *parent, name, where, offset, size, Rounded(kPanelCard, radius));
}

// `where` places the node within its parent, while `alignment` places the text within the node.
platform::Text* AddLabel(Engine& engine, GameObject* parent, const std::string& name, const std::string& text,
                         Alignment where, Vec2 offset, Vec2 size, const TextLook& look, Alignment alignment) {
    return AddText(UiNodeAt(engine, name, parent, where, offset, size)->gameObject(), text, look, alignment);
}

// The title and back button are added after the band and its edge line, so they draw on top. The
// caller must connect the returned back button, as nothing listens to it here.
StoryTopBar AddStoryTopBar(Engine& engine, GameObject* parent, const std::string& title) {
    platform::RectTransform* bar = UiNode(engine, "TopBar", parent);
    bar->DockToEdge(platform::Edge::Top, kStoryTopBarHeight);
    GameObject& object = bar->gameObject();
    PaintCard(*object.AddComponent<platform::Image>(), kBarCard);

    platform::RectTransform* edge = UiNode(engine, "Edge", &object);
    edge->DockToEdge(platform::Edge::Bottom, kBarLineHeight);
    auto* edgeImage = edge->gameObject().AddComponent<platform::Image>();
    edgeImage->color = kBarLineColor;
    edgeImage->raycastTarget = false;

    platform::Text* titleText =
        AddLabel(engine, &object, "Title", title, Alignment::Center, {0, 0}, kTitleSize,
                 {.fontSize = 44, .bold = true, .color = kStoryTitleColor, .outlineWidth = 3.0f,
                  .outlineColor = kStoryTitleOutline, .shadow = true});
    // A title wider than its 620 pixel box stays on one line instead of breaking into a second
    // that the 88 pixel bar has no room for.
    titleText->wrap = false;

    const StoryButton back =
        AddStoryButton(engine, &object, "BackButton", "\u25C0  BACK", Alignment::Left, kBackOffset, kBackSize,
                       kStoryBlueButton, 26);
    return {bar, titleText, back.button};
}

}  // namespace aura
