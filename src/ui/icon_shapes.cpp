#include "ui/icon_shapes.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace aura {
namespace {

constexpr Color kCoinTop = Color::Hex(0xfff0a0);
constexpr Color kCoinBottom = Color::Hex(0xe79a12);
constexpr Color kCoinRim = Color::Hex(0x8a5200);
constexpr Color kCoinInk = Color::Hex(0x7a3c00);

constexpr Color kGemTop = Color::Hex(0xb8f4ff);
constexpr Color kGemBottom = Color::Hex(0x2a8fe0);
constexpr Color kGemRim = Color::Hex(0xe8fcff);

constexpr Color kBoxTop = Color::Hex(0xff6b7d);
constexpr Color kBoxBottom = Color::Hex(0xc8203f);
constexpr Color kRibbon = Color::Hex(0xffd45c);
constexpr Color kRibbonRim = Color::Hex(0xa86a00);

constexpr Color kTickTop = Color::Hex(0x6ff08a);
constexpr Color kTickBottom = Color::Hex(0x1f9a4a);

constexpr Color kTickShadow = Color::Hex(0x000000, 0.45f);
}  // namespace

platform::Image* AddShape(Engine& engine, GameObject& parent, const std::string& name, Vec2 centre, Vec2 size,
                          Color color) {
    auto* image = UiNodeAt(engine, name, &parent, platform::Alignment::Center, centre, size)
                      ->gameObject()
                      .AddComponent<platform::Image>();
    image->color = color;
    image->raycastTarget = false;
    return image;
}

platform::Image* AddRound(Engine& engine, GameObject& parent, const std::string& name, Vec2 centre, float diameter,
                          Color color) {
    platform::Image* disc = AddShape(engine, parent, name, centre, {diameter, diameter}, color);
    disc->cornerRadius = diameter * 0.5f;
    return disc;
}

platform::Image* AddStroke(Engine& engine, GameObject& parent, const std::string& name, Vec2 from, Vec2 to,
                           float thickness, Color color) {
    const Vec2 along = to - from;
    const float length = std::hypot(along.x, along.y) + thickness;
    platform::Image* bar = AddShape(engine, parent, name, (from + to) * 0.5f, {length, thickness}, color);
    bar->cornerRadius = thickness * 0.5f;
    bar->gameObject().transform().localRotation = std::atan2(along.y, along.x) * 180.0f / std::numbers::pi_v<float>;
    return bar;
}

platform::Image* AddTurnedSquare(Engine& engine, GameObject& parent, const std::string& name, Vec2 centre, float side,
                                 float degrees, Color color) {
    platform::Image* square = AddShape(engine, parent, name, centre, {side, side}, color);
    square->gameObject().transform().localRotation = degrees;
    return square;
}

void Shade(platform::Image& image, Color top, Color bottom) {
    image.gradient = true;
    image.gradientTop = top;
    image.gradientBottom = bottom;
}

GameObject& IconNode(Engine& engine, GameObject& parent, const std::string& name, platform::Alignment where, Vec2 offset,
                     float size) {
    return UiNodeAt(engine, name, &parent, where, offset, {size, size})->gameObject();
}

GameObject* AddZeniCoin(Engine& engine, GameObject& parent, const std::string& name, platform::Alignment where, Vec2 offset,
                        float size) {
    GameObject& icon = IconNode(engine, parent, name, where, offset, size);
    platform::Image* coin = AddRound(engine, icon, "Coin", {0, 0}, size, Color::White());
    Shade(*coin, kCoinTop, kCoinBottom);
    coin->borderWidth = std::max(1.5f, size * 0.06f);
    coin->borderColor = kCoinRim;
    platform::Image* inner = AddRound(engine, icon, "Inner", {0, 0}, size * 0.72f, Color::Hex(0xffffff, 0.0f));
    inner->borderWidth = std::max(1.0f, size * 0.035f);
    inner->borderColor = Color::Hex(0xb86e00, 0.7f);
    platform::Text* mark = AddText(UiNode(engine, "Mark", &icon)->gameObject(), "Z",
                                   {.fontSize = static_cast<int>(size * 0.5f), .bold = true, .color = kCoinInk});
    mark->wrap = false;
    return &icon;
}

GameObject* AddDiamondGem(Engine& engine, GameObject& parent, const std::string& name, platform::Alignment where, Vec2 offset,
                          float size) {
    GameObject& icon = IconNode(engine, parent, name, where, offset, size);
    // A turned square squeezed sideways by its holder reads as a cut gem.
    GameObject& squeeze = UiNodeAt(engine, "Squeeze", &icon, platform::Alignment::Center, {0, 0}, {size, size})->gameObject();
    squeeze.transform().localScale = {0.78f, 1.0f, 1.0f};
    platform::Image* gem = AddTurnedSquare(engine, squeeze, "Gem", {0, 0}, size * 0.68f, 45.0f, Color::White());
    Shade(*gem, kGemTop, kGemBottom);
    gem->borderWidth = std::max(1.5f, size * 0.05f);
    gem->borderColor = kGemRim;
    AddTurnedSquare(engine, squeeze, "Glint", {-size * 0.1f, size * 0.12f}, size * 0.16f, 45.0f,
                    Color::Hex(0xffffff, 0.8f));
    return &icon;
}

GameObject* AddGiftBox(Engine& engine, GameObject& parent, const std::string& name, platform::Alignment where, Vec2 offset,
                       float size) {
    GameObject& icon = IconNode(engine, parent, name, where, offset, size);
    const float s = size;
    platform::Image* box = AddShape(engine, icon, "Box", {0, -0.16f * s}, {0.74f * s, 0.52f * s}, Color::White());
    Shade(*box, kBoxTop, kBoxBottom);
    box->cornerRadius = 0.05f * s;
    platform::Image* lid = AddShape(engine, icon, "Lid", {0, 0.14f * s}, {0.86f * s, 0.18f * s}, Color::White());
    Shade(*lid, Color::Hex(0xff8a98), kBoxTop);
    lid->cornerRadius = 0.04f * s;
    platform::Image* band = AddShape(engine, icon, "Band", {0, -0.07f * s}, {0.16f * s, 0.70f * s}, kRibbon);
    band->borderWidth = 1.5f;
    band->borderColor = kRibbonRim;
    AddTurnedSquare(engine, icon, "BowLeft", {-0.12f * s, 0.30f * s}, 0.2f * s, 30.0f, kRibbon)->cornerRadius =
        0.05f * s;
    AddTurnedSquare(engine, icon, "BowRight", {0.12f * s, 0.30f * s}, 0.2f * s, -30.0f, kRibbon)->cornerRadius =
        0.05f * s;
    AddRound(engine, icon, "Knot", {0, 0.26f * s}, 0.13f * s, Color::Hex(0xffb020));
    return &icon;
}

GameObject* AddClaimedTick(Engine& engine, GameObject& parent, const std::string& name, platform::Alignment where, Vec2 offset,
                           float size) {
    GameObject& icon = IconNode(engine, parent, name, where, offset, size);
    platform::Image* disc = AddRound(engine, icon, "Disc", {0, 0}, size, Color::White());
    Shade(*disc, kTickTop, kTickBottom);
    disc->borderWidth = std::max(2.0f, size * 0.05f);
    disc->borderColor = Color::White();
    disc->shadow = true;
    disc->shadowColor = kTickShadow;
    disc->shadowOffset = {0, -3};
    const float s = size;
    const float t = s * 0.12f;
    AddStroke(engine, icon, "Short", {-0.22f * s, 0.02f * s}, {-0.06f * s, -0.16f * s}, t, Color::White());
    AddStroke(engine, icon, "Long", {-0.06f * s, -0.16f * s}, {0.24f * s, 0.2f * s}, t, Color::White());
    return &icon;
}

}  // namespace aura
