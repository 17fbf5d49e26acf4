/*
 * Builds the pieces that the screens around a fight are assembled from: a backdrop root, panels,
 * headings, pill buttons and goal stars. The builders keep no state between calls; each creates a
 * named element and hands the drawing to the shared card, button and text helpers. A screen starts
 * with the root, which is then passed as the parent to the other builders. Colours and proportions
 * are settled here, so callers choose only place, size, wording and style.
 */
#include "battle/battle_look.hpp"

#include <algorithm>

#include "core/ui_node.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "ui/card_frame.hpp"

namespace aura {
namespace {

using platform::Alignment;

constexpr float kPanelRadius = 28.0f;
constexpr float kLabelInset = 18.0f;

const ButtonLook& LookOf(BattleButtonStyle style) {
    switch (style) {
        case BattleButtonStyle::Hero:
            return kGoldButton;
        case BattleButtonStyle::Primary:
            return kVioletButton;
        case BattleButtonStyle::Advert:
            return kGreenButton;
        // Secondary leaves the switch and shares the slate return with any value outside the
        // enumerators. With no default label, a compiler that warns about unhandled enumerators
        // can point out a newly added style.
        case BattleButtonStyle::Secondary:
            break;
    }
    return kSlateButton;
}

constexpr Color kStarEarned = Color::Hex(0xffd54a);
constexpr Color kStarEarnedOutline = Color::Hex(0x6e3a00);
constexpr Color kStarSocket = Color::Hex(0x6b6396, 0.85f);

}  // namespace

GameObject* BuildBattleScreen(Engine& engine, const std::string& name, Color top, Color bottom) {
    // The root is created without a parent, so attaching it is left to the caller.
    platform::RectTransform* root = UiNode(engine, name, nullptr);
    root->StretchToParent();
    platform::RectTransform* backdrop = UiNode(engine, "Backdrop", &root->gameObject());
    backdrop->StretchToParent();
    auto* image = backdrop->gameObject().AddComponent<platform::Image>();
    image->gradient = true;
    image->gradientTop = top;
    image->gradientBottom = bottom;
    // Answers the root rather than the backdrop, so what callers add becomes a sibling of the
    // backdrop and not its child.
    return &root->gameObject();
}

platform::RectTransform* AddBattlePanel(Engine& engine, GameObject& parent, const std::string& name,
                                        platform::Alignment where, Vec2 offset, Vec2 size) {
    platform::Image* card = AddCard(engine, parent, name, where, offset, size, Rounded(kPanelCard, kPanelRadius));
    return card->gameObject().GetComponent<platform::RectTransform>();
}

platform::Text* AddHeading(Engine& engine, GameObject& parent, const std::string& name, const std::string& text,
                           platform::Alignment where, Vec2 offset, Vec2 size, int fontSize, Color color,
                           Color outline) {
    auto* heading = AddText(UiNodeAt(engine, name, &parent, where, offset, size)->gameObject(), text,
                            {.fontSize = fontSize, .bold = true, .color = color, .outlineWidth = 3.0f,
                             .outlineColor = outline, .shadow = true});
    heading->bestFit = true;
    // Best fit may shrink a long heading to half its size, but not below the readable minimum. The
    // outer min keeps the lower bound from passing the upper one when fontSize is itself under
    // that minimum.
    heading->minFontSize = std::min(fontSize, std::max(fontSize / 2, kMinReadableFontSize));
    heading->maxFontSize = fontSize;
    return heading;
}

BattleButton AddBattleButton(Engine& engine, GameObject& parent, const std::string& name, const std::string& label,
                             BattleButtonStyle style, platform::Alignment where, Vec2 offset, Vec2 size) {
    const ButtonLook& look = LookOf(style);
    GameObject& object = UiNodeAt(engine, name, &parent, where, offset, size)->gameObject();
    // A corner radius of half the height gives the round pill ends: a height of 80 gives 40, and
    // the label below gets size 33, cut down from 33.6.
    const ButtonFace face = AddButtonFace(object, ButtonCard(look, size.y * 0.5f));
    platform::Text* text = AddButtonLabel(engine, object, label, look, static_cast<int>(size.y * 0.42f),
                                          {kLabelInset, 0, kLabelInset, 0});
    return {face.button, text, face.image};
}

platform::Text* AddGoalStar(Engine& engine, GameObject& parent, const std::string& name, platform::Alignment where,
                            Vec2 offset, float size, bool earned) {
    GameObject& star = UiNodeAt(engine, name, &parent, where, offset, {size, size})->gameObject();
    // Earned changes glyph, colour, outline and shadow together, so turning a star later means
    // updating all four.
    return AddText(star, earned ? "\u2605" : "\u2606",
                   {.fontSize = static_cast<int>(size * 0.9f),
                    .bold = true,
                    .color = earned ? kStarEarned : kStarSocket,
                    .outlineWidth = earned ? 2.0f : 0.0f, .outlineColor = kStarEarnedOutline, .shadow = earned});
}

}  // namespace aura
