#include "battle/battle_look.hpp"

#include "core/ui_node.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "ui/dialog_frame.hpp"

namespace aura {
namespace {

using platform::Alignment;

constexpr float kPanelRadius = 28.0f;
constexpr Color kPanelTop = Color::Hex(0x2f2878, 0.96f);
constexpr Color kPanelBottom = Color::Hex(0x120e33, 0.96f);
constexpr float kPanelBorder = 3.0f;
constexpr Color kPanelBorderColor = Color::Hex(0x8a7bff);
constexpr Color kPanelShadow = Color::Hex(0x000000, 0.6f);
constexpr Vec2 kPanelShadowOffset{0.0f, -10.0f};
constexpr float kPanelShadowSoftness = 28.0f;

constexpr float kLabelInset = 18.0f;
constexpr int kMinLabelSize = 16;

struct ButtonLook {
    Color top;
    Color bottom;
    Color border;
    Color text;
    Color outline;
};

constexpr ButtonLook kHero{Color::Hex(0xffd45c), Color::Hex(0xff7a1a), Color::Hex(0xfff0b0), Color::Hex(0x3a1600),
                           Color::Clear()};
constexpr ButtonLook kPrimary{Color::Hex(0x8f6bff), Color::Hex(0x4a2fc4), Color::Hex(0xd5c8ff), Color::White(),
                              Color::Hex(0x1c1150)};
constexpr ButtonLook kSecondary{Color::Hex(0x5b5f9c), Color::Hex(0x2c2f5e), Color::Hex(0xa8adf0), Color::White(),
                                Color::Hex(0x141633)};
constexpr ButtonLook kAdvert{Color::Hex(0x7cf08a), Color::Hex(0x1f9e48), Color::Hex(0xd8ffd8), Color::Hex(0x07320f),
                             Color::Clear()};

const ButtonLook& LookOf(BattleButtonStyle style) {
    switch (style) {
        case BattleButtonStyle::Hero:
            return kHero;
        case BattleButtonStyle::Primary:
            return kPrimary;
        case BattleButtonStyle::Advert:
            return kAdvert;
        case BattleButtonStyle::Secondary:
            break;
    }
    return kSecondary;
}

constexpr Color kStarEarned = Color::Hex(0xffd54a);
constexpr Color kStarEarnedOutline = Color::Hex(0x6e3a00);
constexpr Color kStarSocket = Color::Hex(0x6b6396, 0.85f);

}  // namespace

GameObject* BuildBattleScreen(Engine& engine, const std::string& name, Color top, Color bottom) {
    platform::RectTransform* root = UiNode(engine, name, nullptr);
    root->StretchToParent();
    platform::RectTransform* backdrop = UiNode(engine, "Backdrop", &root->gameObject());
    backdrop->StretchToParent();
    auto* image = backdrop->gameObject().AddComponent<platform::Image>();
    image->gradient = true;
    image->gradientTop = top;
    image->gradientBottom = bottom;
    return &root->gameObject();
}

platform::RectTransform* AddBattlePanel(Engine& engine, GameObject& parent, const std::string& name,
                                        platform::Alignment where, Vec2 offset, Vec2 size) {
    platform::RectTransform* rect = UiNodeAt(engine, name, &parent, where, offset, size);
    auto* image = rect->gameObject().AddComponent<platform::Image>();
    image->cornerRadius = kPanelRadius;
    image->gradient = true;
    image->gradientTop = kPanelTop;
    image->gradientBottom = kPanelBottom;
    image->borderWidth = kPanelBorder;
    image->borderColor = kPanelBorderColor;
    image->shadow = true;
    image->shadowColor = kPanelShadow;
    image->shadowOffset = kPanelShadowOffset;
    image->shadowSoftness = kPanelShadowSoftness;
    return rect;
}

platform::Text* AddHeading(Engine& engine, GameObject& parent, const std::string& name, const std::string& text,
                           platform::Alignment where, Vec2 offset, Vec2 size, int fontSize, Color color,
                           Color outline) {
    auto* heading = AddText(UiNodeAt(engine, name, &parent, where, offset, size)->gameObject(), text,
                            {.fontSize = fontSize, .bold = true, .color = color, .outlineWidth = 3.0f,
                             .outlineColor = outline, .shadow = true});
    heading->bestFit = true;
    heading->minFontSize = fontSize / 2;
    heading->maxFontSize = fontSize;
    return heading;
}

BattleButton AddBattleButton(Engine& engine, GameObject& parent, const std::string& name, const std::string& label,
                             BattleButtonStyle style, platform::Alignment where, Vec2 offset, Vec2 size) {
    const ButtonLook& look = LookOf(style);
    GameObject& object = UiNodeAt(engine, name, &parent, where, offset, size)->gameObject();
    const PillFace pill = AddPillFace(object, size.y, look.top, look.bottom, look.border);
    platform::Image* face = pill.image;
    platform::Button* button = pill.button;

    platform::RectTransform* labelRect = UiNode(engine, "Label", &object);
    labelRect->StretchToParent({kLabelInset, 0, kLabelInset, 0});
    const int fontSize = static_cast<int>(size.y * 0.42f);
    auto* text = AddText(labelRect->gameObject(), label,
                         {.fontSize = fontSize, .bold = true, .color = look.text,
                          .outlineWidth = look.outline.a > 0.0f ? 2.0f : 0.0f, .outlineColor = look.outline});
    text->wrap = false;
    text->bestFit = true;
    text->minFontSize = kMinLabelSize;
    text->maxFontSize = fontSize;
    return {button, text, face};
}

platform::Text* AddGoalStar(Engine& engine, GameObject& parent, const std::string& name, platform::Alignment where,
                            Vec2 offset, float size, bool earned) {
    GameObject& star = UiNodeAt(engine, name, &parent, where, offset, {size, size})->gameObject();
    return AddText(star, earned ? "\u2605" : "\u2606",
                   {.fontSize = static_cast<int>(size * 0.9f),
                    .bold = true,
                    .color = earned ? kStarEarned : kStarSocket,
                    .outlineWidth = earned ? 2.0f : 0.0f, .outlineColor = kStarEarnedOutline, .shadow = earned});
}

}  // namespace aura
