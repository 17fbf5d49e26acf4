#include "menus/menu_screen_look.hpp"

#include "core/ui_node.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace aura {
namespace {

using platform::Alignment;

// --- the backdrop: a dusk sky over the arena's far ridges
constexpr Color kSkyTop = Color::Hex(0x0f0b30);
constexpr Color kSkyBottom = Color::Hex(0x6a2f72);
// A low sun behind the ridges. Drawn opaque: the software renderer shows a seam across translucent discs.
constexpr Vec2 kSunOffset{170.0f, 150.0f};
constexpr float kSunSize = 520.0f;
constexpr Color kSunTop = Color::Hex(0xe39a6e);
constexpr Color kSunBottom = Color::Hex(0x8e346c);
struct Ridge {
    Vec2 offset;
    Vec2 size;
    Color color;
};
// Far to near, each darker, so the sky reads as depth; wide enough for a 21:9 canvas.
constexpr Ridge kRidges[] = {{{420, -150}, {1500, 330}, Color::Hex(0x3d2a6e)},
                             {{-460, -160}, {1400, 300}, Color::Hex(0x27194c)},
                             {{120, -175}, {2300, 260}, Color::Hex(0x150e2c)}};
constexpr float kFloorHeight = 56.0f;
constexpr Color kFloor = Color::Hex(0x0b0718);

// --- the title bar
constexpr Color kBarTop = Color::Hex(0x1d1650, 0.92f);
constexpr Color kBarBottom = Color::Hex(0x0c0a24, 0.92f);
constexpr float kBarLineHeight = 3.0f;
constexpr Color kBarLine = Color::Hex(0x8a7bff, 0.8f);
constexpr float kTitleLeft = 112.0f;
constexpr Vec2 kTitleSize{560.0f, 60.0f};
constexpr Color kTitleColor = Color::Hex(0xffe27a);
constexpr Color kTitleOutline = Color::Hex(0x1a0f3a);

constexpr float kBackInset = 22.0f;
constexpr float kBackSize = 64.0f;

// --- the zeni chip
constexpr Vec2 kChipSize{236.0f, 58.0f};
constexpr float kChipInset = 26.0f;
constexpr Color kChipFill = Color::Hex(0x07061a, 0.78f);
constexpr Color kChipBorder = Color::Hex(0xffd45c);
constexpr float kCoinSize = 42.0f;
constexpr Color kCoinTop = Color::Hex(0xfff0a0);
constexpr Color kCoinBottom = Color::Hex(0xe79a12);

// --- buttons
struct ButtonLook {
    Color top;
    Color bottom;
    Color border;
    Color text;
    Color outline;
    int fontSize = 28;
};
constexpr ButtonLook kHero{Color::Hex(0xffd45c), Color::Hex(0xff6a12), Color::Hex(0xfff0b0), Color::Hex(0x3a1600),
                           Color::Hex(0xffe7a0, 0.0f), 46};
constexpr ButtonLook kPrimary{Color::Hex(0x6d52ff), Color::Hex(0x33198f), Color::Hex(0xbcaeff), Color::White(),
                              Color::Hex(0x1a0f3a), 28};
constexpr ButtonLook kSecondary{Color::Hex(0x5b5f9c), Color::Hex(0x2c2f5e), Color::Hex(0xa8adf0), Color::White(),
                                Color::Hex(0x141633), 26};
constexpr ButtonLook kRound{Color::Hex(0x4bb8ff), Color::Hex(0x2450c8), Color::Hex(0xd4eeff), Color::White(),
                            Color::Hex(0x0e1a48), 20};
constexpr float kPrimaryRadius = 20.0f;
constexpr float kButtonBorder = 2.5f;
constexpr Color kButtonShadow = Color::Hex(0x000000, 0.5f);
constexpr Vec2 kButtonShadowOffset{0.0f, -6.0f};
constexpr float kButtonShadowSoftness = 12.0f;
constexpr float kCaptionGap = 6.0f;
constexpr float kCaptionHeight = 28.0f;
constexpr float kCaptionWidthFactor = 1.9f;

// --- markers
constexpr float kMarkerSize = 30.0f;
constexpr Color kMarkerTop = Color::Hex(0xff5a6e);
constexpr Color kMarkerBottom = Color::Hex(0xc4163a);

const ButtonLook& LookOf(MenuButtonStyle style) {
    switch (style) {
        case MenuButtonStyle::Hero: return kHero;
        case MenuButtonStyle::Primary: return kPrimary;
        case MenuButtonStyle::Secondary: return kSecondary;
        case MenuButtonStyle::Round: return kRound;
    }
    return kPrimary;
}

platform::Image* AddImage(GameObject& object, Color color) {
    auto* image = object.AddComponent<platform::Image>();
    image->color = color;
    return image;
}

void Paint(platform::Image& image, const ButtonLook& look, float radius) {
    image.cornerRadius = radius;
    image.gradient = true;
    image.gradientTop = look.top;
    image.gradientBottom = look.bottom;
    image.borderWidth = kButtonBorder;
    image.borderColor = look.border;
    image.shadow = true;
    image.shadowColor = kButtonShadow;
    image.shadowOffset = kButtonShadowOffset;
    image.shadowSoftness = kButtonShadowSoftness;
}

platform::Text* AddFittedLabel(Engine& engine, GameObject& parent, const std::string& text, const ButtonLook& look,
                               platform::UiMargins margins) {
    platform::RectTransform* rect = UiNode(engine, "Label", &parent);
    rect->StretchToParent(margins);
    auto* label = AddText(rect->gameObject(), text,
                          {.fontSize = look.fontSize, .bold = true, .color = look.text,
                           .outlineWidth = look.outline.a > 0.0f ? 2.0f : 0.0f, .outlineColor = look.outline});
    label->wrap = false;  // one line, shrunk to fit: a button's word never breaks
    label->bestFit = true;
    label->minFontSize = 14;
    label->maxFontSize = look.fontSize;
    return label;
}

/// The title bar when the screen has one (so corner controls ride on it), otherwise the screen itself.
GameObject* BarOf(GameObject& screen) {
    Transform* bar = screen.transform().Find("TitleBar");
    return bar ? &bar->gameObject() : &screen;
}

}  // namespace

GameObject* BuildMenuScreen(Engine& engine, const std::string& name) {
    platform::RectTransform* root = UiNode(engine, name, nullptr);
    root->StretchToParent();
    GameObject& screen = root->gameObject();

    platform::RectTransform* sky = UiNode(engine, "Sky", &screen);
    sky->StretchToParent();
    auto* skyImage = AddImage(sky->gameObject(), Color::White());
    skyImage->gradient = true;
    skyImage->gradientTop = kSkyTop;
    skyImage->gradientBottom = kSkyBottom;
    auto* sun = AddImage(
        UiNodeAt(engine, "Sun", &screen, Alignment::Right, kSunOffset, {kSunSize, kSunSize})->gameObject(),
        Color::White());
    sun->cornerRadius = kSunSize * 0.5f;
    sun->gradient = true;
    sun->gradientTop = kSunTop;
    sun->gradientBottom = kSunBottom;
    sun->raycastTarget = false;
    for (const Ridge& ridge : kRidges) {
        auto* hill = AddImage(
            UiNodeAt(engine, "Ridge", &screen, Alignment::Bottom, ridge.offset, ridge.size)->gameObject(), ridge.color);
        hill->cornerRadius = ridge.size.y * 0.5f;
        hill->raycastTarget = false;
    }
    platform::RectTransform* floor = UiNode(engine, "Floor", &screen);
    floor->DockToEdge(platform::Edge::Bottom, kFloorHeight);
    AddImage(floor->gameObject(), kFloor)->raycastTarget = false;
    // The sky takes the taps that miss every button, so nothing behind a screen ever sees them.
    return &screen;
}

platform::Text* AddTitleBar(Engine& engine, GameObject& screen, const std::string& title) {
    platform::RectTransform* bar = UiNode(engine, "TitleBar", &screen);
    bar->DockToEdge(platform::Edge::Top, kTitleBarHeight);
    auto* band = AddImage(bar->gameObject(), Color::White());
    band->gradient = true;
    band->gradientTop = kBarTop;
    band->gradientBottom = kBarBottom;
    platform::RectTransform* line = UiNode(engine, "Line", &bar->gameObject());
    line->DockToEdge(platform::Edge::Bottom, kBarLineHeight);
    AddImage(line->gameObject(), kBarLine)->raycastTarget = false;

    platform::RectTransform* titleRect =
        UiNodeAt(engine, "txt_bar", &bar->gameObject(), Alignment::Left, {kTitleLeft, 0}, kTitleSize);
    auto* text = AddText(titleRect->gameObject(), title,
                         {.fontSize = 40, .bold = true, .color = kTitleColor, .outlineWidth = 2.5f,
                          .outlineColor = kTitleOutline, .shadow = true},
                         Alignment::Left);
    text->wrap = false;
    text->bestFit = true;
    text->minFontSize = 24;
    text->maxFontSize = 40;
    return text;
}

platform::Text* AddZeniChip(Engine& engine, GameObject& screen) {
    GameObject* bar = BarOf(screen);
    platform::RectTransform* chip =
        UiNodeAt(engine, "ZeniChip", bar, Alignment::Right, {-kChipInset, 0}, kChipSize);
    auto* fill = AddImage(chip->gameObject(), kChipFill);
    fill->cornerRadius = kChipSize.y * 0.5f;
    fill->borderWidth = 2.0f;
    fill->borderColor = kChipBorder;

    platform::RectTransform* coin =
        UiNodeAt(engine, "Coin", &chip->gameObject(), Alignment::Left, {8, 0}, {kCoinSize, kCoinSize});
    auto* coinImage = AddImage(coin->gameObject(), Color::White());
    coinImage->cornerRadius = kCoinSize * 0.5f;
    coinImage->gradient = true;
    coinImage->gradientTop = kCoinTop;
    coinImage->gradientBottom = kCoinBottom;
    coinImage->borderWidth = 2.0f;
    coinImage->borderColor = Color::Hex(0x8a5200);
    coinImage->raycastTarget = false;
    AddText(coin->gameObject(), "Z", {.fontSize = 24, .bold = true, .color = Color::Hex(0x7a3c00)});

    platform::RectTransform* amount = UiNode(engine, "Amount", &chip->gameObject());
    amount->StretchToParent({kCoinSize + 18.0f, 0, 20, 0});
    auto* text = AddText(amount->gameObject(), "0", {.fontSize = 30, .bold = true, .color = Color::White(),
                                                      .outlineWidth = 2.0f, .outlineColor = Color::Hex(0x1a0f3a)},
                         Alignment::Right);
    text->wrap = false;
    text->bestFit = true;
    text->minFontSize = 16;
    text->maxFontSize = 30;
    return text;
}

MenuButton AddMenuButton(Engine& engine, GameObject& parent, const std::string& name, const std::string& label,
                         MenuButtonStyle style, Alignment where, Vec2 offset, Vec2 size, const std::string& glyph) {
    const ButtonLook& look = LookOf(style);
    const bool round = style == MenuButtonStyle::Round;
    platform::RectTransform* rect = UiNodeAt(engine, name, &parent, where, offset, size);
    GameObject& object = rect->gameObject();
    auto* face = object.AddComponent<platform::Image>();
    const float radius = round || style != MenuButtonStyle::Primary ? size.y * 0.5f : kPrimaryRadius;
    Paint(*face, look, radius);
    auto* button = object.AddComponent<platform::Button>();
    button->targetGraphic = face;

    if (!round) {
        return {button, AddFittedLabel(engine, object, label, look, {18, 4, 18, 4}), face};
    }
    AddText(UiNode(engine, "Glyph", &object)->gameObject(), glyph,
            {.fontSize = static_cast<int>(size.y * 0.5f), .bold = true, .color = look.text,
             .outlineWidth = 1.5f, .outlineColor = look.outline});
    // The caption hangs below the badge, a little wider than it, so short words fit on one line.
    platform::RectTransform* caption = UiNodeAt(engine, "Label", &object, Alignment::Bottom,
                                                {0, -(kCaptionGap + kCaptionHeight)},
                                                {size.x * kCaptionWidthFactor, kCaptionHeight});
    caption->pivot = {0.5f, 0.0f};
    auto* text = AddText(caption->gameObject(), label,
                         {.fontSize = look.fontSize, .bold = true, .color = Color::White(), .outlineWidth = 2.0f,
                          .outlineColor = look.outline});
    text->wrap = false;
    text->bestFit = true;
    text->minFontSize = 12;
    text->maxFontSize = look.fontSize;
    return {button, text, face};
}

platform::Button* AddBackButton(Engine& engine, GameObject& screen) {
    GameObject* bar = BarOf(screen);
    const MenuButton back = AddMenuButton(engine, *bar, "BackButton", "", MenuButtonStyle::Secondary,
                                          Alignment::Left, {kBackInset, 0}, {kBackSize, kBackSize});
    // The arrow is the whole label; a word would not fit a thumb-sized badge.
    back.label->text = "\u25C0";
    back.label->bestFit = false;
    back.label->fontSize = 28;
    return back.button;
}

GameObject* AddNoteMarker(Engine& engine, GameObject& button, const std::string& name) {
    platform::RectTransform* marker =
        UiNodeAt(engine, name, &button, Alignment::TopRight, {kMarkerSize * 0.3f, kMarkerSize * 0.3f},
                 {kMarkerSize, kMarkerSize});
    auto* badge = AddImage(marker->gameObject(), Color::White());
    badge->cornerRadius = kMarkerSize * 0.5f;
    badge->gradient = true;
    badge->gradientTop = kMarkerTop;
    badge->gradientBottom = kMarkerBottom;
    badge->borderWidth = 2.0f;
    badge->borderColor = Color::White();
    badge->raycastTarget = false;
    AddText(marker->gameObject(), "!", {.fontSize = 20, .bold = true, .color = Color::White()});
    return &marker->gameObject();
}

}  // namespace aura
