#include "fighter/touch_controls_prefab.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "core/ui_node.hpp"
#include "fighter/in_game_gui.hpp"
#include "fighter/input_manager.hpp"
#include "fighter/touch_controls.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/virtual_button.hpp"
#include "platform/ui/virtual_joystick.hpp"

namespace aura {
namespace {

using platform::Alignment;
using platform::Image;
using platform::RectTransform;

// --- layout on the reference canvas (pixels, y up), measured from the canvas' bottom corners. The
// clusters sit low and in the corners: the fighters' feet stand about 85 pixels up, mostly mid-screen.
constexpr Vec2 kStickCentre{178.0f, 170.0f};  // from the bottom-left
/// A thumb landing anywhere in this square takes the stick, so it need not find the base exactly.
constexpr float kStickZone = 330.0f;
constexpr float kStickBase = 212.0f;
constexpr float kStickKnob = 94.0f;
constexpr float kStickReach = 82.0f;
constexpr float kStickDeadZone = 0.2f;
constexpr float kStickArrowInset = 20.0f;
constexpr float kStickArrowSize = 26.0f;

constexpr Vec2 kHubCentre{-128.0f, 128.0f};  // the attack button's centre, from the bottom-right
constexpr float kInnerRing = 136.0f;
constexpr float kOuterRing = 244.0f;
constexpr float kBigButton = 128.0f;
constexpr float kButton = 86.0f;
constexpr float kPushButton = 164.0f;

// --- colours: translucent bodies, so the stage shows through, with a solid rim to find them by.
constexpr float kBodyAlpha = 0.42f;
/// The only button left in a clash may cover the stage more.
constexpr float kPushAlpha = 0.75f;
constexpr float kLitAlpha = 0.9f;
constexpr Color kInk = Color::Hex(0x0d0a18);
constexpr Color kGlyph = Color::Hex(0xffffff, 0.95f);
constexpr Color kShadow = Color::Hex(0x000000, 0.28f);
constexpr Color kStickBody = Color::Hex(0x0b0d1c, 0.34f);
constexpr Color kStickRim = Color::Hex(0xf2eaff, 0.5f);
constexpr Color kStickGuide = Color::Hex(0xf2eaff, 0.22f);
constexpr Color kKnobTop = Color::Hex(0xf4f6ff, 0.72f);
constexpr Color kKnobBottom = Color::Hex(0x8a98d6, 0.62f);

constexpr TouchButtonFace kFaces[] = {
    {InputManager::kAtk, "\u2738", "ATK", Color::Hex(0xff9a5a), Color::Hex(0xc8260e)},
    {InputManager::kKi, "\u25C9", "BLAST", Color::Hex(0x9ff0ff), Color::Hex(0x1a7fe0)},
    {InputManager::kDask, "\u27A4", "DASH", Color::Hex(0xffd86a), Color::Hex(0xc27008)},
    {InputManager::kBlock, "\u25C8", "BLOCK", Color::Hex(0x86f2bf), Color::Hex(0x10875a)},
    {InputManager::kSurgebeam, "\u26A1", "BEAM", Color::Hex(0xb9c2ff), Color::Hex(0x3a36d0)},
    {InputManager::kTeleport, "\u2727", "TELEPORT", Color::Hex(0xff9ed8), Color::Hex(0xb01c78)},
    {InputManager::kPunch, "\u21BA", "COUNTER", Color::Hex(0xd9a4ff), Color::Hex(0x7426c0)},
    {InputManager::kCharge, "\u21D1", "CHARGE", Color::Hex(0xe2f6ff), Color::Hex(0x4c8ccc)},
    // The HUD's clash badge wears the same orange, so the two read as one prompt.
    {InputManager::kScreenTab, "PUSH!", "TAP FAST", Color::Hex(0xffb347), Color::Hex(0xe2480f)},
};

/// Where an action button sits around the attack button. The most used actions ring it closest; the
/// costly and the held ones sit on the outer arc.
struct Placement {
    std::string_view control;
    float ring;   ///< distance from the attack button's centre; 0 is the attack button
    float angle;  ///< degrees, counter-clockwise from the right
};

constexpr Placement kActions[] = {
    {InputManager::kAtk, 0.0f, 0.0f},           {InputManager::kKi, kInnerRing, 90.0f},
    {InputManager::kDask, kInnerRing, 135.0f},  {InputManager::kBlock, kInnerRing, 180.0f},
    {InputManager::kSurgebeam, kOuterRing, 90.0f}, {InputManager::kTeleport, kOuterRing, 120.0f},
    {InputManager::kPunch, kOuterRing, 150.0f}, {InputManager::kCharge, kOuterRing, 180.0f},
};

const TouchButtonFace& FaceOf(std::string_view control) {
    for (const TouchButtonFace& face : kFaces) {
        if (face.control == control) return face;
    }
    return kFaces[0];
}

Vec2 OnRing(float ring, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    return {ring * std::cos(radians), ring * std::sin(radians)};
}

/// A round picture filling `object`; hit-testing lands on it only when `target`.
Image* AddDisc(GameObject& object, float diameter, Color top, Color bottom, bool target) {
    auto* disc = object.AddComponent<Image>();
    disc->raycastTarget = target;
    disc->cornerRadius = diameter * 0.5f;
    disc->gradient = true;
    disc->gradientTop = top;
    disc->gradientBottom = bottom;
    return disc;
}

/// A point the groups hang their elements from, so each element is placed by its centre.
GameObject& AddPivot(Engine& engine, const std::string& name, GameObject& parent, Alignment corner, Vec2 offset) {
    return UiNodeAt(engine, name, &parent, corner, offset, {})->gameObject();
}

void AddLabel(Engine& engine, GameObject& button, const std::string& name, const std::string& text, Vec2 offset,
              Vec2 size, int fontSize) {
    RectTransform* rect = UiNodeAt(engine, name, &button, Alignment::Center, offset, size);
    platform::Text* label = AddText(rect->gameObject(), text,
                                    {.fontSize = fontSize, .bold = true, .color = kGlyph, .outlineWidth = 2.0f,
                                     .outlineColor = kInk.WithAlpha(0.8f)});
    label->wrap = false;
    label->bestFit = true;
    label->minFontSize = std::max(8, fontSize / 2);
    label->maxFontSize = fontSize;
}

/// A round thumb button at `centre` of `pivot` holding `face.control`, its lit face registered in
/// `controls`.
void BuildButton(Engine& engine, GameObject& pivot, const TouchButtonFace& face, Vec2 centre, float diameter,
                 float bodyAlpha, TouchControls& controls) {
    GameObject& button = UiNodeAt(engine, std::string(face.control), &pivot, Alignment::Center, centre,
                                  {diameter, diameter})->gameObject();
    Image* body = AddDisc(button, diameter, face.light.WithAlpha(bodyAlpha), face.deep.WithAlpha(bodyAlpha), true);
    body->borderWidth = std::max(2.5f, diameter * 0.035f);
    body->borderColor = face.light.WithAlpha(0.85f);
    body->shadow = true;
    body->shadowColor = kShadow;
    body->shadowOffset = {0.0f, -3.0f};
    body->shadowSoftness = 6.0f;

    // Held, the disc fills with its colour and a white rim: a thumb covers the button, the glow shows
    // around it.
    RectTransform* litRect = UiNode(engine, "Lit", &button);
    litRect->StretchToParent();
    GameObject& lit = litRect->gameObject();
    Image* glow = AddDisc(lit, diameter, face.light.WithAlpha(kLitAlpha), face.deep.WithAlpha(kLitAlpha), false);
    glow->borderWidth = body->borderWidth;
    glow->borderColor = Color::White();
    glow->shadow = true;
    glow->shadowColor = face.light.WithAlpha(0.7f);
    glow->shadowOffset = {};
    glow->shadowSoftness = diameter * 0.16f;
    lit.SetActive(false);

    const float iconHeight = diameter * 0.5f;
    AddLabel(engine, button, "Icon", face.icon, {0.0f, diameter * 0.1f}, {diameter * 0.8f, iconHeight},
             static_cast<int>(diameter * 0.36f));
    AddLabel(engine, button, "Label", face.label, {0.0f, -diameter * 0.25f}, {diameter * 0.84f, diameter * 0.22f},
             static_cast<int>(std::max(12.0f, diameter * 0.15f)));

    auto* press = button.AddComponent<platform::VirtualButton>();
    press->buttonName = std::string(face.control);
    press->heldColor = Color::White();  // the lit face shows the hold; a tint would dim the translucent body
    controls.lamps.push_back({Ref<platform::VirtualButton>(press), Ref<GameObject>(&lit)});
}

GameObject& BuildStick(Engine& engine, GameObject& root) {
    const Vec2 corner = kStickCentre - Vec2{kStickZone, kStickZone} * 0.5f;
    GameObject& zone =
        UiNodeAt(engine, "Stick", &root, Alignment::BottomLeft, corner, {kStickZone, kStickZone})->gameObject();
    zone.AddComponent<Image>()->color = Color::Clear();

    GameObject& base = UiNodeAt(engine, "Base", &zone, Alignment::Center, {}, {kStickBase, kStickBase})->gameObject();
    Image* ring = AddDisc(base, kStickBase, kStickBody, kStickBody.WithAlpha(kStickBody.a * 1.4f), false);
    ring->borderWidth = 3.0f;
    ring->borderColor = kStickRim;
    const float guide = 2.0f * kStickReach;
    GameObject& reach = UiNodeAt(engine, "Reach", &base, Alignment::Center, {}, {guide, guide})->gameObject();
    Image* guideRing = AddDisc(reach, guide, Color::Clear(), Color::Clear(), false);
    guideRing->borderWidth = 2.0f;
    guideRing->borderColor = kStickGuide;
    struct Arrow {
        const char* glyph;
        Vec2 direction;
    };
    for (const Arrow& arrow : {Arrow{"\u25B2", {0, 1}}, Arrow{"\u25BC", {0, -1}}, Arrow{"\u25C0", {-1, 0}},
                               Arrow{"\u25B6", {1, 0}}}) {
        const Vec2 at = arrow.direction * (kStickBase * 0.5f - kStickArrowInset);
        GameObject& mark = UiNodeAt(engine, "Arrow", &base, Alignment::Center, at,
                                    {kStickArrowSize, kStickArrowSize})->gameObject();
        platform::Text* glyph = AddText(mark, arrow.glyph, {.fontSize = 18, .color = kStickRim});
        glyph->wrap = false;
    }

    RectTransform* knob = UiNodeAt(engine, "Knob", &zone, Alignment::Center, {}, {kStickKnob, kStickKnob});
    Image* cap = AddDisc(knob->gameObject(), kStickKnob, kKnobTop, kKnobBottom, false);
    cap->borderWidth = 2.5f;
    cap->borderColor = Color::White().WithAlpha(0.85f);
    cap->shadow = true;
    cap->shadowColor = kShadow;
    cap->shadowSoftness = 8.0f;

    auto* stick = zone.AddComponent<platform::VirtualJoystick>();
    stick->horizontalAxis = std::string(InputManager::kHorizontal);
    stick->verticalAxis = std::string(InputManager::kVertical);
    stick->deadZone = kStickDeadZone;
    stick->radius = kStickReach;
    stick->knob = knob;
    return zone;
}

}  // namespace

std::span<const TouchButtonFace> TouchButtonFaces() { return kFaces; }

TouchControls* CreateTouchControls(Engine& engine, GameObject& hud, const InGameGUI& gui) {
    RectTransform* rootRect = UiNode(engine, "TouchControls", &hud);
    rootRect->StretchToParent();
    GameObject& root = rootRect->gameObject();
    auto* controls = root.AddComponent<TouchControls>();
    controls->controlShown = gui.menuBtn;
    controls->clashShown = gui.pushBtn;

    GameObject& stick = BuildStick(engine, root);
    GameObject& actions = AddPivot(engine, "Actions", root, Alignment::BottomRight, kHubCentre);
    for (const Placement& action : kActions) {
        const float diameter = action.ring == 0.0f ? kBigButton : kButton;
        BuildButton(engine, actions, FaceOf(action.control), OnRing(action.ring, action.angle), diameter,
                    kBodyAlpha, *controls);
    }
    GameObject& push = AddPivot(engine, "Push", root, Alignment::BottomRight, kHubCentre);
    BuildButton(engine, push, FaceOf(InputManager::kScreenTab), {}, kPushButton, kPushAlpha, *controls);

    for (GameObject* group : {&stick, &actions, &push}) group->SetActive(false);
    controls->stick = &stick;
    controls->actions = &actions;
    controls->push = &push;
    return controls;
}

}  // namespace aura
