/*
 * Draws small icons out of plain interface images instead of picture files. Discs, strokes and
 * turned squares are built on AddShape, which places an image by its centre and lets taps through;
 * the icon builders stack those pieces under one holder node, later pieces drawn over earlier
 * ones. Measurements are mostly fractions of the requested size, taken from the holder's centre
 * with y pointing up, so an icon scales as a whole. Line widths often have a pixel floor that
 * keeps them visible on small icons.
 */
#include "ui/icon_shapes.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace aura {
namespace {

// A Top and Bottom pair makes a Shade gradient, and a Rim colour goes to a border.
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

constexpr Color kMetalTop = Color::Hex(0xf4f1ff);
constexpr Color kLockTop = Color::Hex(0xffd45c);
constexpr Color kLockBottom = Color::Hex(0xd0861a);
constexpr Color kLockEdge = Color::Hex(0x5a3400);

constexpr Color kScreenTop = Color::Hex(0xff5a5a);
constexpr Color kScreenBottom = Color::Hex(0xb8122e);
constexpr Color kScreenRim = Color::Hex(0xffd0d0);
/// Columns the play mark is built from: enough that its slope reads as a straight edge.
constexpr int kPlayColumns = 12;

struct EmblemLook {
    Color top;
    Color bottom;
    Color rim;
    Color mark;
};
constexpr EmblemLook kPowerLook{Color::Hex(0xff9a4a), Color::Hex(0xc8262a), Color::Hex(0xffd2a8), Color::Hex(0xfff3b0)};
constexpr EmblemLook kHpLook{Color::Hex(0x6fe88a), Color::Hex(0x178a48), Color::Hex(0xc8ffd6), Color::Hex(0xff4f6a)};
constexpr EmblemLook kKiLook{Color::Hex(0x7ac8ff), Color::Hex(0x2a4fd0), Color::Hex(0xcfe8ff), Color::Hex(0xfff06a)};

const EmblemLook& LookOf(BoosterMark kind) {
    switch (kind) {
        case BoosterMark::Power:
            return kPowerLook;
        case BoosterMark::Hp:
            return kHpLook;
        case BoosterMark::Ki:
            break;
    }
    // Ki leaves the switch by break and shares this return with values outside the enumeration, so
    // a reference to a constant comes back in either case.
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
    // Centres the heart vertically: unshifted it runs from -0.707 to +0.854 of the side, whose
    // middle is 0.073 too high.
    const float lift = -0.073f * side;
    // Half the side, projected on each axis, is the midpoint of a 45-degree edge. At size 100 the
    // side is 30 and the lobes sit about 10.6 out and up from the square's centre.
    const float lobe = side / (2.0f * std::numbers::sqrt2_v<float>);
    AddTurnedSquare(engine, badge, "Point", {0, lift}, side, 45.0f, mark);
    AddRound(engine, badge, "LobeLeft", {-lobe, lobe + lift}, side, mark);
    AddRound(engine, badge, "LobeRight", {lobe, lobe + lift}, side, mark);
}

void AddBolt(Engine& engine, GameObject& badge, float size, Color mark) {
    const float s = size;
    const float t = s * 0.11f;
    // Each stroke starts where the one before ended, so their round ends merge into unbroken
    // corners. At size 100 the path is (14, 30), (-10, 2), (10, 2), (-14, -30).
    AddStroke(engine, badge, "BoltTop", {0.14f * s, 0.30f * s}, {-0.10f * s, 0.02f * s}, t, mark);
    AddStroke(engine, badge, "BoltMiddle", {-0.10f * s, 0.02f * s}, {0.10f * s, 0.02f * s}, t, mark);
    AddStroke(engine, badge, "BoltFoot", {0.10f * s, 0.02f * s}, {-0.14f * s, -0.30f * s}, t, mark);
}

}  // namespace

platform::Image* AddShape(Engine& engine, GameObject& parent, const std::string& name, Vec2 centre, Vec2 size,
                          Color color) {
    auto* image = UiNodeAt(engine, name, &parent, platform::Alignment::Center, centre, size)
                      ->gameObject()
                      .AddComponent<platform::Image>();
    image->color = color;
    // A decorative piece must not take the tap meant for the control under it.
    image->raycastTarget = false;
    return image;
}

platform::Image* AddRound(Engine& engine, GameObject& parent, const std::string& name, Vec2 centre, float diameter,
                          Color color) {
    platform::Image* disc = AddShape(engine, parent, name, centre, {diameter, diameter}, color);
    // Half the side of a square as corner radius rounds it into a circle.
    disc->cornerRadius = diameter * 0.5f;
    return disc;
}

platform::Image* AddStroke(Engine& engine, GameObject& parent, const std::string& name, Vec2 from, Vec2 to,
                           float thickness, Color color) {
    const Vec2 along = to - from;
    // The extra thickness puts a half-thickness cap beyond each end, so strokes sharing a point
    // meet at the cap's centre. From (0, 0) to (30, 40) at thickness 10 the bar is 60 long,
    // centred on (15, 20).
    const float length = std::hypot(along.x, along.y) + thickness;
    platform::Image* bar = AddShape(engine, parent, name, (from + to) * 0.5f, {length, thickness}, color);
    bar->cornerRadius = thickness * 0.5f;
    // atan2 gives radians and localRotation takes degrees; that same stroke turns by about 53.1.
    // Equal points give angle 0 and a plain dot.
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

platform::Image* AddShadedFace(GameObject& object, Color top, Color bottom, float radius) {
    auto* image = object.AddComponent<platform::Image>();
    image->raycastTarget = false;
    Shade(*image, top, bottom);
    image->cornerRadius = radius;
    return image;
}

void SetRim(platform::Image& image, float width, Color color) {
    image.borderWidth = width;
    image.borderColor = color;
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
    // The floor applies below size 25; at 50 the rim is 3 wide.
    coin->borderWidth = std::max(1.5f, size * 0.06f);
    coin->borderColor = kCoinRim;
    // The fill is fully transparent, so just the border shows, as a ring inside the coin.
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
    // The squeeze sits on a parent because scaling the turned square itself would act along its
    // own tilted sides and give a tilted rectangle, not a diamond.
    squeeze.transform().localScale = {0.78f, 1.0f, 1.0f};
    // The diagonal is 0.68 * 1.414, so at size 100 the gem stands about 96 tall and, once
    // squeezed, 75 wide.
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
    // In units of the size, the box spans -0.42 to 0.10 in height and the lid 0.05 to 0.23, so
    // they overlap without a gap.
    platform::Image* box = AddShape(engine, icon, "Box", {0, -0.16f * s}, {0.74f * s, 0.52f * s}, Color::White());
    Shade(*box, kBoxTop, kBoxBottom);
    box->cornerRadius = 0.05f * s;
    platform::Image* lid = AddShape(engine, icon, "Lid", {0, 0.14f * s}, {0.86f * s, 0.18f * s}, Color::White());
    Shade(*lid, Color::Hex(0xff8a98), kBoxTop);
    lid->cornerRadius = 0.04f * s;
    // Runs from the box's bottom edge at -0.42 to 0.28, just past the lid's top, and has to be
    // added after both to lie over them.
    platform::Image* band = AddShape(engine, icon, "Band", {0, -0.07f * s}, {0.16f * s, 0.70f * s}, kRibbon);
    band->borderWidth = 1.5f;
    band->borderColor = kRibbonRim;
    AddTurnedSquare(engine, icon, "BowLeft", {-0.12f * s, 0.30f * s}, 0.2f * s, 30.0f, kRibbon)->cornerRadius =
        0.05f * s;
    AddTurnedSquare(engine, icon, "BowRight", {0.12f * s, 0.30f * s}, 0.2f * s, -30.0f, kRibbon)->cornerRadius =
        0.05f * s;
    // Added last to cover the band's upper end and the place where the bows meet.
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
    // Both strokes meet at (-0.06, -0.16) of the size, the tick's elbow; change it in both or the
    // mark splits.
    AddStroke(engine, icon, "Short", {-0.22f * s, 0.02f * s}, {-0.06f * s, -0.16f * s}, t, Color::White());
    AddStroke(engine, icon, "Long", {-0.06f * s, -0.16f * s}, {0.24f * s, 0.2f * s}, t, Color::White());
    return &icon;
}

GameObject* AddPadlockIcon(Engine& engine, GameObject& parent, const std::string& name, platform::Alignment where,
                           Vec2 offset, float size) {
    const float s = size;
    // Size is the width here; the holder is a quarter taller to make room for the shackle. At 100
    // the pieces reach from -58 to 62, inside the holder's 62.5 either way.
    GameObject& icon = UiNodeAt(engine, name, &parent, where, offset, {s, 1.25f * s})->gameObject();
    // Added before the body, which hides its lower end: the shackle goes down to -0.10 of the size
    // while the body rises to 0.14.
    platform::Image* shackle =
        AddShape(engine, icon, "Shackle", {0, 0.26f * s}, {0.62f * s, 0.72f * s}, Color::White());
    // Only the ring shows: a clear body keeps the border, which follows the colour.
    shackle->cornerRadius = 0.31f * s;
    Shade(*shackle, Color::White().WithAlpha(0.0f), Color::White().WithAlpha(0.0f));
    shackle->borderWidth = 0.13f * s;
    shackle->borderColor = kMetalTop;
    platform::Image* body = AddShape(engine, icon, "Body", {0, -0.22f * s}, {s, 0.72f * s}, Color::White());
    body->cornerRadius = 0.14f * s;
    Shade(*body, kLockTop, kLockBottom);
    body->borderWidth = std::max(1.5f, 0.06f * s);
    body->borderColor = kLockEdge;
    body->shadow = true;
    body->shadowColor = Color::Hex(0x000000, 0.4f);
    body->shadowOffset = {0, -2};
    platform::Image* hole = AddShape(engine, icon, "Keyhole", {0, -0.17f * s}, {0.2f * s, 0.2f * s}, kLockEdge);
    hole->cornerRadius = 0.1f * s;
    // Reaches from -0.40 up to -0.20, running into the round hole, whose bottom is at -0.27.
    AddShape(engine, icon, "KeySlot", {0, -0.3f * s}, {0.08f * s, 0.2f * s}, kLockEdge);
    return &icon;
}

GameObject* AddAdvertIcon(Engine& engine, GameObject& parent, const std::string& name, platform::Alignment where,
                          Vec2 offset, float size) {
    const float s = size;
    GameObject& icon = IconNode(engine, parent, name, where, offset, s);
    platform::Image* screen = AddShape(engine, icon, "Screen", {0, 0}, {s, 0.76f * s}, Color::White());
    screen->cornerRadius = 0.18f * s;
    Shade(*screen, kScreenTop, kScreenBottom);
    screen->borderWidth = std::max(1.5f, 0.05f * s);
    screen->borderColor = kScreenRim;
    // The play mark: columns that shorten to the right make a triangle pointing forward.
    const float width = 0.34f * s;
    const float height = 0.42f * s;
    const float column = width / kPlayColumns;
    for (int i = 0; i < kPlayColumns; ++i) {
        // Gives column centres for a mark spanning -0.4 to 0.6 of its width: a triangle's weight
        // lies toward its tall side, so the shift to the right keeps it looking centred.
        const float x = -width * 0.4f + (static_cast<float>(i) + 0.5f) * column;
        // Height is taken at the column's middle: at size 100 the first is 40.25 tall and the
        // twelfth 1.75, so none is zero.
        const float tall = height * (1.0f - (static_cast<float>(i) + 0.5f) / kPlayColumns);
        // The extra 0.4 makes neighbours overlap, hiding seams between columns.
        AddShape(engine, screen->gameObject(), "Play", {x, 0}, {column + 0.4f, tall}, Color::White());
    }
    return &icon;
}

platform::Image* AddBoosterBadge(Engine& engine, GameObject& parent, const std::string& name, BoosterMark kind,
                                 platform::Alignment where, Vec2 offset, float size) {
    const EmblemLook& look = LookOf(kind);
    GameObject& icon = IconNode(engine, parent, name, where, offset, size);
    platform::Image* badge = AddRound(engine, icon, "Badge", {0, 0}, size, Color::White());
    Shade(*badge, look.top, look.bottom);
    badge->borderWidth = std::max(2.0f, size * 0.045f);
    badge->borderColor = look.rim;
    GameObject& mark = badge->gameObject();
    switch (kind) {
        case BoosterMark::Power:
            AddBurst(engine, mark, size, look.mark);
            break;
        case BoosterMark::Hp:
            AddHeart(engine, mark, size, look.mark);
            break;
        case BoosterMark::Ki:
            AddBolt(engine, mark, size, look.mark);
            break;
    }
    // Unlike the other icon builders this hands back the badge image, not the holder, which is the
    // badge's parent.
    return badge;
}

}  // namespace aura
