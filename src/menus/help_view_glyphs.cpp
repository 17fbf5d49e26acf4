/*
 * Turns a set of controls into a row of drawn glyphs for one input device. AddControlGlyphs asks
 * that device's function for the alternatives, each a run of glyphs, then sizes every glyph with
 * WidthOf and draws it with DrawGlyph while a running x moves right. Keyboard and gamepad rows
 * come from the bindings passed in, touch rows from TouchButtonFaces. Nothing is kept between
 * calls, and ShippedBindings loads and parses its text on each call, so a caller with many rows
 * should fetch the bindings once and reuse them.
 */
#include "menus/help_view_glyphs.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/ui_node.hpp"
#include "fighter/input_manager.hpp"
#include "fighter/touch_controls_prefab.hpp"
#include "platform/input/input_names.hpp"
#include "platform/resource/resources.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "ui/icon_shapes.hpp"

namespace aura {
namespace {

using platform::Alignment;
using platform::Image;
using platform::Key;
using platform::PadAxis;
using platform::PadButton;

// The kind decides both the width and the drawing, so a new one needs a case in WidthOf and in
// DrawGlyph. Without them it would be as wide as it is tall, and nothing would be drawn.
enum class GlyphKind : std::uint8_t { KeyCap, PadFace, PadPill, Stick, Dpad, TouchButton, TouchStick, Word, Slash, Dash };

// Equality covers all four fields, and GamepadWays depends on it to drop repeats. `light` and
// `deep` are the top and bottom colours of the shaded face; TouchStick, Word, Slash and Dash
// ignore them and use fixed colours.
struct Glyph {
    GlyphKind kind = GlyphKind::Dash;
    std::string text;
    Color light = Color::White();
    Color deep = Color::White();
    bool operator==(const Glyph&) const = default;
};
/// One way to do it: glyphs side by side with no slash between them ("A" "D").
using Way = std::vector<Glyph>;

// Used for the marks on light faces and also as the outline colour of every mark.
constexpr Color kInk = Color::Hex(0x1a0f3a);
constexpr Color kCapTop = Color::Hex(0xf4f1ff);
constexpr Color kCapBottom = Color::Hex(0xbdb6e6);
constexpr Color kCapRim = Color::Hex(0x5b4fb0);
constexpr Color kPillTop = Color::Hex(0x5d6284);
constexpr Color kPillBottom = Color::Hex(0x2a2d44);
constexpr Color kPadRim = Color::Hex(0xd8d2ff, 0.75f);
constexpr Color kStickTop = Color::Hex(0x4a4f6a);
constexpr Color kStickBottom = Color::Hex(0x1c1f32);
constexpr Color kCrossTop = Color::Hex(0xe4e0f8);
constexpr Color kCrossBottom = Color::Hex(0x9c96c4);
constexpr Color kQuiet = Color::Hex(0xc9c2f2);
constexpr Color kWord = Color::Hex(0xebe8ff);

// Gaps, as fractions of the glyph height.
constexpr float kGlyphGap = 0.14f;
// Applied on both sides of the slash. At height 32 two alternatives stand 7.04 + 11.52 + 7.04 =
// 25.6 apart, against 4.48 between glyphs of the same way.
constexpr float kWayGap = 0.22f;

/// How each key reads on a cap: the arrows and the long keys by their marks, letters as they are.
std::string KeyLabel(Key key) {
    switch (key) {
        case Key::Left: return "\u2190";
        case Key::Right: return "\u2192";
        case Key::Up: return "\u2191";
        case Key::Down: return "\u2193";
        case Key::LeftShift: return "SHIFT";
        case Key::Space: return "SPACE";
        case Key::Enter: return "ENTER";
        case Key::Escape: return "ESC";
        case Key::Backspace: return "BACK";
        // Other keys fall back to the platform's own name, so rebinding to one needs no change
        // here; a longer name widens the cap through WidthOf.
        default: return std::string(platform::KeyName(key));
    }
}

/// The face buttons by the letters and colours most pads print on them.
Glyph PadButtonGlyph(PadButton button) {
    switch (button) {
        case PadButton::South: return {GlyphKind::PadFace, "A", Color::Hex(0x6ee08a), Color::Hex(0x1f9a45)};
        case PadButton::East: return {GlyphKind::PadFace, "B", Color::Hex(0xff8a80), Color::Hex(0xc8262c)};
        case PadButton::West: return {GlyphKind::PadFace, "X", Color::Hex(0x8ab8ff), Color::Hex(0x2456c8)};
        case PadButton::North: return {GlyphKind::PadFace, "Y", Color::Hex(0xffe27a), Color::Hex(0xc48a08)};
        case PadButton::LeftShoulder: return {GlyphKind::PadPill, "LB", kPillTop, kPillBottom};
        case PadButton::RightShoulder: return {GlyphKind::PadPill, "RB", kPillTop, kPillBottom};
        case PadButton::Back: return {GlyphKind::PadPill, "BACK", kPillTop, kPillBottom};
        case PadButton::Start: return {GlyphKind::PadPill, "START", kPillTop, kPillBottom};
        case PadButton::DpadUp: return {GlyphKind::Dpad, "\u25B2", kCrossTop, kCrossBottom};
        case PadButton::DpadDown: return {GlyphKind::Dpad, "\u25BC", kCrossTop, kCrossBottom};
        case PadButton::DpadLeft: return {GlyphKind::Dpad, "\u25C0", kCrossTop, kCrossBottom};
        // The right arrow is drawn by the return after the switch, which also gives the function a
        // result for any other value. With no default label, a compiler that checks enum switches
        // can point out a button added later.
        case PadButton::DpadRight:
        case PadButton::Count: break;
    }
    return {GlyphKind::Dpad, "\u25B6", kCrossTop, kCrossBottom};
}

// Both axes of a stick give an identical glyph, which is what lets GamepadWays merge them into
// one.
Glyph PadAxisGlyph(PadAxis axis) {
    switch (axis) {
        case PadAxis::LeftX:
        case PadAxis::LeftY: return {GlyphKind::Stick, "L", kStickTop, kStickBottom};
        case PadAxis::RightX:
        case PadAxis::RightY: return {GlyphKind::Stick, "R", kStickTop, kStickBottom};
        case PadAxis::LeftTrigger: return {GlyphKind::PadPill, "LT", kPillTop, kPillBottom};
        case PadAxis::RightTrigger:
        case PadAxis::Count: break;
    }
    return {GlyphKind::PadPill, "RT", kPillTop, kPillBottom};
}

// Compares the names in order, so a set with the vertical axis first does not count as movement
// and is drawn control by control.
bool IsMovement(const ControlSet& controls) {
    return controls.first == kMovement.first && controls.second == kMovement.second;
}

// An empty second name is left out here, so it is never looked up as a control.
std::vector<std::string_view> Members(const ControlSet& controls) {
    std::vector<std::string_view> members{controls.first};
    if (!controls.second.empty()) members.push_back(controls.second);
    return members;
}

// Collects a control's key pairs in binding order, which KeyboardWays relies on. The pointers
// reach into `bindings` and hold only while it lives unchanged; an unknown control gives an empty
// list.
std::vector<const platform::KeyAxisBinding*> KeyPairs(const platform::InputBindings& bindings, std::string_view control) {
    std::vector<const platform::KeyAxisBinding*> pairs;
    if (const platform::ControlBindings* found = bindings.Find(control)) {
        for (const platform::Binding& binding : found->bindings) {
            if (const auto* pair = std::get_if<platform::KeyAxisBinding>(&binding)) pairs.push_back(pair);
        }
    }
    return pairs;
}

Glyph Cap(Key key) { return {GlyphKind::KeyCap, KeyLabel(key), kCapTop, kCapBottom}; }

std::vector<Way> KeyboardWays(const platform::InputBindings& bindings, const ControlSet& controls) {
    std::vector<Way> ways;
    if (IsMovement(controls)) {
        // Each pair of key pairs is one hand's cluster, read as a player names it: up, left, down, right.
        const auto across = KeyPairs(bindings, InputManager::kHorizontal);
        const auto upDown = KeyPairs(bindings, InputManager::kVertical);
        // Pairs are matched by position, so both axes must list their clusters in the same order.
        // With A/D then the arrows on one axis and W/S then the arrows on the other, the ways read
        // W A S D and then the four arrows. A pair without a partner on the other axis is not
        // shown.
        for (std::size_t i = 0; i < std::min(across.size(), upDown.size()); ++i) {
            ways.push_back({Cap(upDown[i]->positive), Cap(across[i]->negative), Cap(upDown[i]->negative),
                            Cap(across[i]->positive)});
        }
        return ways;
    }
    for (const std::string_view control : Members(controls)) {
        const platform::ControlBindings* found = bindings.Find(control);
        if (!found) continue;
        for (const platform::Binding& binding : found->bindings) {
            // A single key is a way of its own, while a key pair is one way of two caps with the
            // negative key first. Gamepad bindings match neither test and are passed over.
            if (const auto* key = std::get_if<platform::KeyBinding>(&binding)) ways.push_back({Cap(key->key)});
            if (const auto* pair = std::get_if<platform::KeyAxisBinding>(&binding)) {
                ways.push_back({Cap(pair->negative), Cap(pair->positive)});
            }
        }
    }
    return ways;
}

std::vector<Way> GamepadWays(const platform::InputBindings& bindings, const ControlSet& controls) {
    std::vector<Way> ways;
    const auto add = [&ways](Glyph glyph) {
        // Both axes of one stick, or both pairs of the d-pad, are one thing to hold.
        const Way way{std::move(glyph)};
        // With the movement set bound to LeftX and LeftY, the first adds the "L" stick and the
        // second compares equal and is dropped, so the row shows one stick without a slash.
        if (std::find(ways.begin(), ways.end(), way) == ways.end()) ways.push_back(way);
    };
    for (const std::string_view control : Members(controls)) {
        const platform::ControlBindings* found = bindings.Find(control);
        if (!found) continue;
        for (const platform::Binding& binding : found->bindings) {
            // Each binding type picks its branch at compile time; keyboard bindings match none of
            // them and add nothing.
            std::visit(
                [&add](const auto& b) {
                    using T = std::decay_t<decltype(b)>;
                    if constexpr (std::is_same_v<T, platform::PadButtonBinding>) {
                        add(PadButtonGlyph(b.button));
                    } else if constexpr (std::is_same_v<T, platform::PadButtonAxisBinding>) {
                        // The text stays empty, so the horizontal and vertical pairs compare equal
                        // and merge into one plain cross. A single d-pad button carries an arrow
                        // instead and stays separate.
                        add({GlyphKind::Dpad, "", kCrossTop, kCrossBottom});
                    } else if constexpr (std::is_same_v<T, platform::PadAxisBinding>) {
                        add(PadAxisGlyph(b.axis));
                    }
                },
                binding);
        }
    }
    return ways;
}

std::vector<Way> TouchWays(const ControlSet& controls) {
    // One way of two glyphs, so the word stands beside the stick with no slash between them.
    // Movement returns early without consulting the button faces.
    if (IsMovement(controls)) return {{{GlyphKind::TouchStick, ""}, {GlyphKind::Word, "STICK"}}};
    std::vector<Way> ways;
    for (const std::string_view control : Members(controls)) {
        for (const TouchButtonFace& face : TouchButtonFaces()) {
            // A control without a touch button ends up with no way, which AddControlGlyphs turns
            // into a dash.
            if (face.control != control) continue;
            // The push button's face is a word; its glyph takes the mark the HUD's clash badge shows.
            const bool word = face.control == InputManager::kScreenTab;
            ways.push_back({{GlyphKind::TouchButton, word ? "!" : face.icon, face.light, face.deep},
                            {GlyphKind::Word, word ? "PUSH" : face.label}});
        }
    }
    return ways;
}

/// Characters, not bytes: an arrow is one letter wide.
float Letters(const std::string& text) {
    return static_cast<float>(std::count_if(text.begin(), text.end(), [](char c) {
        // Skips UTF-8 continuation bytes, which have the form 10xxxxxx. The left arrow is the
        // bytes E2 86 90, of which only E2 counts, giving one letter.
        return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;
    }));
}

/// Glyph widths for a glyph `height` tall; text widths are estimates the labels' best fit absorbs.
float WidthOf(const Glyph& glyph, float height) {
    const float letters = Letters(glyph.text);
    switch (glyph.kind) {
        // At height 32 a one-letter cap is 11.52 + 16 = 27.52 wide, exactly the minimum, and
        // "SPACE" is 57.6 + 16 = 73.6.
        case GlyphKind::KeyCap: return std::max(height * 0.86f, letters * height * 0.36f + height * 0.5f);
        // At height 32 "LB" would come to 37.76 and is raised to the minimum of 46.4, so short
        // pills stay longer than they are tall; "START" reaches 70.4.
        case GlyphKind::PadPill: return std::max(height * 1.45f, letters * height * 0.34f + height * 0.5f);
        case GlyphKind::TouchButton:
        case GlyphKind::TouchStick: return height * 1.12f;
        case GlyphKind::Word: return letters * height * 0.36f + height * 0.1f;
        case GlyphKind::Slash: return height * 0.36f;
        case GlyphKind::Dash: return height * 0.7f;
        case GlyphKind::PadFace:
        case GlyphKind::Stick:
        case GlyphKind::Dpad: break;
    }
    return height;
}

// Puts the text on a child stretched over the glyph, inset by 2 at each side. Best fit may shrink
// it to about half its size but not below 8: a key cap at height 32 asks for 19.2, so the font
// ranges from 9 to 19. Wrapping is off so that a tight label shrinks instead of breaking into two
// lines.
platform::Text* AddMark(Engine& engine, GameObject& glyph, const std::string& text, float size, Color color,
                        float outline) {
    platform::RectTransform* rect = UiNode(engine, "Mark", &glyph);
    rect->StretchToParent({2.0f, 0.0f, 2.0f, 0.0f});
    platform::Text* mark = AddText(rect->gameObject(), text,
                                   {.fontSize = static_cast<int>(size), .bold = true, .color = color,
                                    .outlineWidth = outline, .outlineColor = kInk});
    mark->wrap = false;
    mark->bestFit = true;
    mark->minFontSize = std::max(8, static_cast<int>(size * 0.5f));
    mark->maxFontSize = static_cast<int>(size);
    return mark;
}

/// A disc `share` of the glyph's size at its centre.
Image* AddInnerDisc(Engine& engine, GameObject& glyph, float diameter, Color top, Color bottom) {
    // A corner radius of half the side turns the square node into a disc.
    GameObject& inner = UiNodeAt(engine, "Inner", &glyph, Alignment::Center, {}, {diameter, diameter})->gameObject();
    return AddShadedFace(inner, top, bottom, diameter * 0.5f);
}

// Fills an object that must already have the given width and height, as `place` creates it; the
// sizes here only set radii, fonts and inner parts. Kinds with a face put the shaded image on the
// object and the text on a child, while words, slashes and dashes put the text on the object
// itself.
void DrawGlyph(Engine& engine, GameObject& object, const Glyph& glyph, float width, float height) {
    const float round = height * 0.5f;
    switch (glyph.kind) {
        case GlyphKind::KeyCap: {
            Image* cap = AddShadedFace(object, glyph.light, glyph.deep, height * 0.22f);
            SetRim(*cap, 1.5f, kCapRim);
            cap->shadow = true;
            cap->shadowOffset = {0.0f, -2.0f};
            cap->shadowSoftness = 3.0f;
            AddMark(engine, object, glyph.text, height * 0.6f, kInk, 0.0f);
            break;
        }
        case GlyphKind::PadFace:
            SetRim(*AddShadedFace(object, glyph.light, glyph.deep, round), 1.5f, kPadRim);
            AddMark(engine, object, glyph.text, height * 0.62f, Color::White(), 1.5f);
            break;
        case GlyphKind::PadPill:
            SetRim(*AddShadedFace(object, glyph.light, glyph.deep, round), 1.5f, kPadRim);
            AddMark(engine, object, glyph.text, height * 0.52f, Color::White(), 0.0f);
            break;
        case GlyphKind::Stick: {
            SetRim(*AddShadedFace(object, glyph.light, glyph.deep, round), 2.0f, kPadRim);
            AddInnerDisc(engine, object, height * 0.62f, Color::Hex(0x8a90b4), Color::Hex(0x4a4f6a));
            AddMark(engine, object, glyph.text, height * 0.46f, Color::White(), 0.0f);
            break;
        }
        case GlyphKind::Dpad: {
            // The cross is two overlapping bars, 11.52 by 32 and 32 by 11.52 at height 32. The
            // mark's font of 0.3 of the height stays below the bar's 0.36, so an arrow fits where
            // they meet.
            const float bar = height * 0.36f;
            for (const Vec2 size : {Vec2{bar, height}, Vec2{height, bar}}) {
                GameObject& arm = UiNodeAt(engine, "Arm", &object, Alignment::Center, {}, size)->gameObject();
                SetRim(*AddShadedFace(arm, glyph.light, glyph.deep, bar * 0.25f), 1.0f, kCapRim);
            }
            if (!glyph.text.empty()) AddMark(engine, object, glyph.text, height * 0.3f, kInk, 0.0f);
            break;
        }
        case GlyphKind::TouchButton:
            // Only the face is made translucent; the rim keeps the full light colour, so the
            // button's edge stays clear.
            SetRim(*AddShadedFace(object, glyph.light.WithAlpha(0.8f), glyph.deep.WithAlpha(0.8f), width * 0.5f), 2.0f,
                   glyph.light);
            AddMark(engine, object, glyph.text, height * 0.56f, Color::White(), 1.5f);
            break;
        case GlyphKind::TouchStick:
            SetRim(*AddShadedFace(object, Color::Hex(0x0b0d1c, 0.5f), Color::Hex(0x0b0d1c, 0.65f), width * 0.5f), 2.0f,
                   Color::Hex(0xf2eaff, 0.7f));
            AddInnerDisc(engine, object, width * 0.5f, Color::Hex(0xf4f6ff), Color::Hex(0x8a98d6));
            break;
        case GlyphKind::Word: {
            platform::Text* word = AddText(object, glyph.text, {.fontSize = static_cast<int>(height * 0.5f), .bold = true,
                                                                 .color = kWord},
                                           Alignment::Left);
            word->wrap = false;
            word->bestFit = true;
            word->minFontSize = 10;
            word->maxFontSize = static_cast<int>(height * 0.5f);
            break;
        }
        case GlyphKind::Slash:
        // The character follows from the kind, so the glyph's own text is ignored and callers pass
        // it empty.
        case GlyphKind::Dash:
            AddText(object, glyph.kind == GlyphKind::Slash ? "/" : "\u2014",
                    {.fontSize = static_cast<int>(height * 0.6f), .bold = true, .color = kQuiet});
            break;
    }
}

}  // namespace

platform::InputBindings ShippedBindings(Engine& engine) {
    const std::optional<std::string> text = engine.Assets().LoadText("Input/bindings");
    return text ? platform::InputBindings::Parse(*text, "Input/bindings") : platform::InputBindings{};
}

float AddControlGlyphs(Engine& engine, GameObject& strip, const platform::InputBindings& bindings,
                       const ControlSet& controls, ControlDevice device, float left, float height) {
    std::vector<Way> ways;
    switch (device) {
        case ControlDevice::Keyboard: ways = KeyboardWays(bindings, controls); break;
        case ControlDevice::Gamepad: ways = GamepadWays(bindings, controls); break;
        case ControlDevice::Touch: ways = TouchWays(controls); break;
    }
    // Guarantees at least one glyph, so a row is never blank and the loops below need no empty
    // case.
    if (ways.empty()) ways.push_back({{GlyphKind::Dash, ""}});

    // For two single-letter caps at height 32 and left 0, the first spans 0 to 27.52, the slash
    // 34.56 to 46.08 and the second cap 53.12 to 80.64, which is returned.
    float x = left;
    const auto place = [&](const Glyph& glyph) {
        const float width = WidthOf(glyph, height);
        GameObject& object =
            UiNodeAt(engine, "Glyph", &strip, Alignment::Left, {x, 0.0f}, {width, height})->gameObject();
        DrawGlyph(engine, object, glyph, width, height);
        x += width;
    };
    for (std::size_t w = 0; w < ways.size(); ++w) {
        if (w > 0) {
            x += height * kWayGap;
            place({GlyphKind::Slash, ""});
            x += height * kWayGap;
        }
        for (std::size_t g = 0; g < ways[w].size(); ++g) {
            // Gaps go before every glyph but the first, so the returned end carries no trailing
            // gap.
            if (g > 0) x += height * kGlyphGap;
            place(ways[w][g]);
        }
    }
    // Nothing here holds x to the strip's width; a caller with little room has to compare this end
    // with its own limit.
    return x;
}

}  // namespace aura
