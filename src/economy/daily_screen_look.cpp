#include "economy/daily_screen_look.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace aura {
namespace {

using platform::Alignment;

constexpr Color kCardShadow = Color::Hex(0x000000, 0.45f);
constexpr Vec2 kCardShadowOffset{0.0f, -5.0f};
constexpr float kCardShadowSoftness = 12.0f;
constexpr float kCardBorder = 2.5f;

constexpr float kCloseSize = 58.0f;
constexpr float kCloseInset = 18.0f;
constexpr DailyFace kCloseFace{Color::Hex(0xff6b5c), Color::Hex(0xc0262e), Color::Hex(0xffc2b8)};

struct EmblemLook {
    Color top;
    Color bottom;
    Color rim;
    Color mark;
};
constexpr EmblemLook kPowerLook{Color::Hex(0xff9a4a), Color::Hex(0xc8262a), Color::Hex(0xffd2a8), Color::Hex(0xfff3b0)};
constexpr EmblemLook kHpLook{Color::Hex(0x6fe88a), Color::Hex(0x178a48), Color::Hex(0xc8ffd6), Color::Hex(0xff4f6a)};
constexpr EmblemLook kKiLook{Color::Hex(0x7ac8ff), Color::Hex(0x2a4fd0), Color::Hex(0xcfe8ff), Color::Hex(0xfff06a)};

const EmblemLook& LookOf(BoosterSlot kind) {
    switch (kind) {
        case BoosterSlot::Power:
            return kPowerLook;
        case BoosterSlot::Hp:
            return kHpLook;
        case BoosterSlot::Ki:
            break;
    }
    return kKiLook;
}

void AddBurst(Engine& engine, GameObject& badge, float size, Color mark) {
    // Three squares turned 30 degrees apart make a twelve-point burst; a hot core sits on top.
    const float side = size * 0.40f;
    for (int i = 0; i < 3; ++i) {
        AddTurnedSquare(engine, badge, "Ray" + std::to_string(i), {0, 0}, side, 30.0f * static_cast<float>(i), mark);
    }
    AddRound(engine, badge, "Core", {0, 0}, size * 0.26f, Color::Hex(0xff5a2a));
}

void AddHeart(Engine& engine, GameObject& badge, float size, Color mark) {
    // A square turned 45 degrees with a disc on each of its two upper edges.
    const float side = size * 0.30f;
    const float lift = -0.073f * side;
    const float lobe = side / (2.0f * std::numbers::sqrt2_v<float>);
    AddTurnedSquare(engine, badge, "Point", {0, lift}, side, 45.0f, mark);
    AddRound(engine, badge, "LobeLeft", {-lobe, lobe + lift}, side, mark);
    AddRound(engine, badge, "LobeRight", {lobe, lobe + lift}, side, mark);
}

void AddBolt(Engine& engine, GameObject& badge, float size, Color mark) {
    const float s = size;
    const float t = s * 0.11f;
    AddStroke(engine, badge, "BoltTop", {0.14f * s, 0.30f * s}, {-0.10f * s, 0.02f * s}, t, mark);
    AddStroke(engine, badge, "BoltMiddle", {-0.10f * s, 0.02f * s}, {0.10f * s, 0.02f * s}, t, mark);
    AddStroke(engine, badge, "BoltFoot", {0.10f * s, 0.02f * s}, {-0.14f * s, -0.30f * s}, t, mark);
}

}  // namespace

platform::Image* AddDailyCard(Engine& engine, GameObject& parent, const std::string& name, Alignment where,
                              Vec2 offset, Vec2 size, const DailyFace& face, float radius) {
    auto* image = UiNodeAt(engine, name, &parent, where, offset, size)->gameObject().AddComponent<platform::Image>();
    image->cornerRadius = radius;
    Shade(*image, face.top, face.bottom);
    image->borderWidth = kCardBorder;
    image->borderColor = face.border;
    image->shadow = true;
    image->shadowColor = kCardShadow;
    image->shadowOffset = kCardShadowOffset;
    image->shadowSoftness = kCardShadowSoftness;
    image->raycastTarget = false;
    return image;
}

platform::Text* AddDailyLabel(Engine& engine, GameObject& parent, const std::string& name, const std::string& text,
                              Alignment where, Vec2 offset, Vec2 size, const TextLook& look, Alignment alignment) {
    return AddText(UiNodeAt(engine, name, &parent, where, offset, size)->gameObject(), text, look, alignment);
}

DailyPill AddDailyPill(Engine& engine, GameObject& parent, const std::string& name, const std::string& label,
                       Alignment where, Vec2 offset, Vec2 size, const DailyFace& face, Color text, int fontSize) {
    platform::Image* image = AddDailyCard(engine, parent, name, where, offset, size, face, size.y * 0.5f);
    image->raycastTarget = true;
    GameObject& object = image->gameObject();
    auto* button = object.AddComponent<platform::Button>();
    button->targetGraphic = image;
    platform::RectTransform* labelRect = UiNode(engine, "Label", &object);
    labelRect->StretchToParent({12, 0, 12, 0});
    auto* caption = AddText(labelRect->gameObject(), label, {.fontSize = fontSize, .bold = true, .color = text});
    caption->wrap = false;
    caption->bestFit = true;
    caption->minFontSize = 12;
    caption->maxFontSize = fontSize;
    return {button, image, caption};
}

platform::Button* AddDailyCloseButton(Engine& engine, GameObject& panel) {
    const DailyPill close = AddDailyPill(engine, panel, "CloseButton", "", Alignment::TopRight,
                                         {-kCloseInset, -kCloseInset},
                                         {kCloseSize, kCloseSize}, kCloseFace, Color::White(), 30);
    // The cross is drawn, not typed, so it sits dead centre whatever the font.
    const float arm = kCloseSize * 0.18f;
    AddStroke(engine, close.face->gameObject(), "CrossA", {-arm, -arm}, {arm, arm}, 6.0f, Color::White());
    AddStroke(engine, close.face->gameObject(), "CrossB", {-arm, arm}, {arm, -arm}, 6.0f, Color::White());
    return close.button;
}

platform::Image* AddBoosterEmblem(Engine& engine, GameObject& parent, const std::string& name, BoosterSlot kind,
                                  Alignment where, Vec2 offset, float size) {
    const EmblemLook& look = LookOf(kind);
    GameObject& icon = IconNode(engine, parent, name, where, offset, size);
    platform::Image* badge = AddRound(engine, icon, "Badge", {0, 0}, size, Color::White());
    Shade(*badge, look.top, look.bottom);
    badge->borderWidth = std::max(2.0f, size * 0.045f);
    badge->borderColor = look.rim;
    GameObject& mark = badge->gameObject();
    switch (kind) {
        case BoosterSlot::Power:
            AddBurst(engine, mark, size, look.mark);
            break;
        case BoosterSlot::Hp:
            AddHeart(engine, mark, size, look.mark);
            break;
        case BoosterSlot::Ki:
            AddBolt(engine, mark, size, look.mark);
            break;
    }
    return badge;
}

}  // namespace aura
