/*
 * Gives the menu screens their common look: a layered backdrop, a title bar, balance chips, styled
 * buttons and a note marker. A screen is built first, then its title bar, and after that the back
 * button and chips, which look for the bar by name and sit on it if they find it. Builders return
 * the text, button or object that the caller goes on to fill, connect or switch. Colours and font
 * sizes come from the button style, so screens choose a style and not single values.
 */
#include "menus/menu_screen_look.hpp"

#include "core/ui_node.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "ui/icon_shapes.hpp"

namespace aura {
namespace {

using platform::Alignment;

// --- the backdrop: a dusk sky over the arena's far ridges
constexpr Color kSkyTop = Color::Hex(0x0f0b30);
constexpr Color kSkyBottom = Color::Hex(0x6a2f72);
// A low sun behind the ridges. Drawn opaque: the software renderer shows a seam across translucent discs.
constexpr Vec2 kSunOffset{170.0f, 150.0f};
// Also the disc's diameter: the corner radius is set to half of it, which rounds the square into a
// circle.
constexpr float kSunSize = 520.0f;
constexpr Color kSunTop = Color::Hex(0xe39a6e);
constexpr Color kSunBottom = Color::Hex(0x8e346c);
// A hill is a wide box with fully rounded ends, placed from the middle of the screen's bottom
// edge. The negative y sinks its lower part out of view: the first, 330 high at -150, rises 180
// above the edge.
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
constexpr float kTitleLeft = 112.0f;
constexpr Vec2 kTitleSize{560.0f, 60.0f};

// The back badge ends at 22 + 64 = 86, so the title, starting at 112, keeps 26 units clear of it.
// Change these together with kTitleLeft.
constexpr float kBackInset = 22.0f;
constexpr float kBackSize = 64.0f;

// --- balance chips
constexpr float kChipHeight = 58.0f;
constexpr Vec2 kZeniChipSize{236.0f, kChipHeight};
constexpr float kZeniChipInset = 26.0f;
constexpr float kChipIcon = 42.0f;
constexpr float kChipIconInset = 8.0f;

// --- buttons
struct StyleLook {
    // Points at one of the shared button looks and owns nothing; LookOf always sets it, so
    // AddMenuButton can dereference it unchecked.
    const ButtonLook* colours = nullptr;
    int fontSize = 28;
};
constexpr float kPrimaryRadius = 20.0f;
constexpr float kCaptionGap = 6.0f;
constexpr float kCaptionHeight = 28.0f;
constexpr float kCaptionWidthFactor = 1.9f;

// --- markers
constexpr float kMarkerSize = 30.0f;
constexpr CardStyle kMarkerCard{.top = Color::Hex(0xff5a6e), .bottom = Color::Hex(0xc4163a), .rim = Color::White(),
                                .rimWidth = 2.0f, .radius = kMarkerSize * 0.5f, .shadowColor = Color::Clear()};

StyleLook LookOf(MenuButtonStyle style) {
    switch (style) {
        case MenuButtonStyle::Hero: return {&kGoldButton, 46};
        case MenuButtonStyle::Primary: return {&kVioletButton, 28};
        case MenuButtonStyle::Secondary: return {&kSlateButton, 26};
        case MenuButtonStyle::Round: return {&kSkyButton, 20};
    }
    // Reached only by a value outside the listed styles, which then looks like Primary.
    return {&kVioletButton, 28};
}

platform::Image* AddImage(GameObject& object, Color color) {
    auto* image = object.AddComponent<platform::Image>();
    image->color = color;
    return image;
}

/// The title bar when the screen has one (so corner controls ride on it), otherwise the screen itself.
GameObject* BarOf(GameObject& screen) {
    // Found by name, so AddTitleBar has to run before the chips and the back button are added;
    // otherwise they attach to the screen itself.
    Transform* bar = screen.transform().Find("TitleBar");
    return bar ? &bar->gameObject() : &screen;
}

}  // namespace

// Adds the scenery from back to front, since later siblings are drawn over earlier ones: sky, sun,
// ridges, floor. Whatever the caller adds afterwards lies on top.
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
    // Sun, ridges and floor let taps through, which leaves the sky as the one layer of the
    // backdrop that catches them.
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

// Returns the title's text so that a screen can change it later. Longer titles shrink from 40 to
// 24 to stay on one line.
platform::Text* AddTitleBar(Engine& engine, GameObject& screen, const std::string& title) {
    platform::RectTransform* bar = UiNode(engine, "TitleBar", &screen);
    bar->DockToEdge(platform::Edge::Top, kTitleBarHeight);
    PaintCard(*bar->gameObject().AddComponent<platform::Image>(), kBarCard);
    platform::RectTransform* line = UiNode(engine, "Line", &bar->gameObject());
    line->DockToEdge(platform::Edge::Bottom, kBarLineHeight);
    AddImage(line->gameObject(), kBarLineColor)->raycastTarget = false;

    platform::RectTransform* titleRect =
        UiNodeAt(engine, "txt_bar", &bar->gameObject(), Alignment::Left, {kTitleLeft, 0}, kTitleSize);
    auto* text = AddText(titleRect->gameObject(), title,
                         {.fontSize = 40, .bold = true, .color = kHeadingColor, .outlineWidth = 2.5f,
                          .outlineColor = kInkColor, .shadow = true},
                         Alignment::Left);
    text->wrap = false;
    text->bestFit = true;
    text->minFontSize = 24;
    text->maxFontSize = 40;
    return text;
}

// Builds the chip without an icon and returns both the chip, for the caller to put one on, and the
// amount, which reads "0" until it is set. rightInset is the distance from the right edge to the
// chip's right side: beside a zeni chip, which covers 26 to 262, an inset of 272 leaves a gap of
// 10.
BalanceChip AddBalanceChip(Engine& engine, GameObject& screen, const std::string& name, Color rim,
                           float rightInset, float width) {
    platform::Image* chip = AddCard(engine, *BarOf(screen), name, Alignment::Right, {-rightInset, 0},
                                    {width, kChipHeight}, Shaded(kChipCard, kChipCard.top, kChipCard.bottom, rim));
    GameObject& object = chip->gameObject();
    platform::RectTransform* amount = UiNode(engine, "Amount", &object);
    // The left inset of 42 + 18 = 60 keeps the amount off the icon, which ends at 8 + 42 = 50 in
    // the zeni chip. A chip 236 wide leaves 236 - 60 - 20 = 156 for the digits.
    amount->StretchToParent({kChipIcon + 18.0f, 0, 20, 0});
    auto* text = AddText(amount->gameObject(), "0",
                         {.fontSize = 30, .bold = true, .color = Color::White(), .outlineWidth = 2.0f,
                          .outlineColor = kInkColor},
                         Alignment::Right);
    text->wrap = false;
    text->bestFit = true;
    text->minFontSize = kMinReadableFontSize;
    text->maxFontSize = 30;
    return {&object, text};
}

platform::Text* AddZeniChip(Engine& engine, GameObject& screen) {
    const BalanceChip chip =
        AddBalanceChip(engine, screen, "ZeniChip", kChipCard.rim, kZeniChipInset, kZeniChipSize.x);
    AddZeniCoin(engine, *chip.chip, "Coin", Alignment::Left, {kChipIconInset, 0}, kChipIcon);
    return chip.amount;
}

// Puts the label on the face, except for Round, where the face shows the glyph and the label
// becomes a caption below it. For the other styles the glyph is ignored. Either way the returned
// label is the text that holds `label`.
MenuButton AddMenuButton(Engine& engine, GameObject& parent, const std::string& name, const std::string& label,
                         MenuButtonStyle style, Alignment where, Vec2 offset, Vec2 size, const std::string& glyph) {
    const StyleLook styled = LookOf(style);
    const ButtonLook& look = *styled.colours;
    const bool round = style == MenuButtonStyle::Round;
    GameObject& object = UiNodeAt(engine, name, &parent, where, offset, size)->gameObject();
    // Only Primary has fixed corners; the others are rounded by half their height, so a wide
    // button becomes a pill and a square one, such as the 64 by 64 back badge, a circle.
    const float radius = round || style != MenuButtonStyle::Primary ? size.y * 0.5f : kPrimaryRadius;
    const ButtonFace face = AddButtonFace(object, ButtonCard(look, radius));

    if (!round) {
        return {face.button, AddButtonLabel(engine, object, label, look, styled.fontSize, {18, 4, 18, 4}),
                face.image};
    }
    // The glyph is sized from the badge: one 80 high gets a font size of 40.
    AddText(UiNode(engine, "Glyph", &object)->gameObject(), glyph,
            {.fontSize = static_cast<int>(size.y * 0.5f), .bold = true, .color = look.text,
             .outlineWidth = 1.5f, .outlineColor = look.outline});
    // The caption hangs below the badge, a little wider than it, so short words fit on one line.
    platform::RectTransform* caption = UiNodeAt(engine, "Label", &object, Alignment::Bottom,
                                                {0, -(kCaptionGap + kCaptionHeight)},
                                                {size.x * kCaptionWidthFactor, kCaptionHeight});
    // The caption's foot is placed 6 + 28 = 34 below the badge's bottom edge, so its top ends 6
    // below it. For a badge 80 wide the caption is 80 * 1.9 = 152 wide, which neighbouring badges
    // must leave room for.
    caption->pivot = {0.5f, 0.0f};
    auto* text = AddText(caption->gameObject(), label,
                         {.fontSize = styled.fontSize, .bold = true, .color = Color::White(), .outlineWidth = 2.0f,
                          .outlineColor = look.outline});
    text->wrap = false;
    text->bestFit = true;
    text->minFontSize = kMinReadableFontSize;
    text->maxFontSize = styled.fontSize;
    return {face.button, text, face.image};
}

// Reuses the Secondary style with an empty label and then writes the arrow into it. The caller
// connects the returned button; no action is attached here.
platform::Button* AddBackButton(Engine& engine, GameObject& screen) {
    GameObject* bar = BarOf(screen);
    const MenuButton back = AddMenuButton(engine, *bar, "BackButton", "", MenuButtonStyle::Secondary,
                                          Alignment::Left, {kBackInset, 0}, {kBackSize, kBackSize});
    // The arrow is the whole label; a word would not fit a thumb-sized badge.
    back.label->text = "\u25C0";
    // A fixed size instead of a fitted one: the label's side insets of 18 leave only 64 - 36 = 28
    // units across.
    back.label->bestFit = false;
    back.label->fontSize = 28;
    return back.button;
}

// Hangs a small round "!" on the button's top right corner, pushed out by 30 * 0.3 = 9 units both
// ways so that it overlaps the corner. The marker is returned for the caller to show or hide.
GameObject* AddNoteMarker(Engine& engine, GameObject& button, const std::string& name) {
    platform::RectTransform* marker =
        UiNodeAt(engine, name, &button, Alignment::TopRight, {kMarkerSize * 0.3f, kMarkerSize * 0.3f},
                 {kMarkerSize, kMarkerSize});
    platform::Image* badge = marker->gameObject().AddComponent<platform::Image>();
    PaintCard(*badge, kMarkerCard);
    // The badge covers part of the button, so it must not take the taps meant for it.
    badge->raycastTarget = false;
    AddText(marker->gameObject(), "!", {.fontSize = 20, .bold = true, .color = Color::White()});
    return &marker->gameObject();
}

}  // namespace aura
