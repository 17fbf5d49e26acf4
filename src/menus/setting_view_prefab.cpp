/*
 * Builds the settings dialog in code: the shared frame, three switch rows made by one helper, two
 * buttons along the foot and a close button. Each row hands back its button, knob and label;
 * BuildSettingView stores the knob and label in a new SettingView on the frame's root and binds
 * the button to that view's handler. Knobs and labels start out as "on", and SettingView::Setup
 * corrects them from the stored settings.
 */
#include "menus/setting_view_prefab.hpp"

#include "core/ui_node.hpp"
#include "menus/menu_screen_look.hpp"
#include "menus/setting_view.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "ui/dialog_frame.hpp"

namespace aura {
namespace {

using platform::Alignment;

constexpr Vec2 kPanelSize{720.0f, 480.0f};

// One row per switch, counted down from the panel's top.
constexpr float kFirstRowTop = 146.0f;
constexpr float kRowStep = 86.0f;
constexpr Vec2 kNameSize{250.0f, 56.0f};
constexpr float kNameLeft = 64.0f;
constexpr float kGlyphWidth = 36.0f;
constexpr Vec2 kTrackOffset{110.0f, 0.0f};
constexpr Vec2 kTrackSize{132.0f, 58.0f};
// Leaves the knob the same 6 pixel gap on every side at rest: (58 - 46) / 2 = 6 above and below,
// and 6 at the track's end through the resting x of (132 - 46) * 0.5 - 6 = 37.
constexpr float kKnobSize = 46.0f;
// The knob's resting x either side of the track's middle.
constexpr float kKnobX = (kTrackSize.x - kKnobSize) * 0.5f - 6.0f;
constexpr Vec2 kStateOffset{236.0f, 0.0f};
constexpr Vec2 kStateSize{100.0f, 56.0f};
constexpr Color kTrackTop = Color::Hex(0x0c0a24);
constexpr Color kTrackBottom = Color::Hex(0x241c5c);
constexpr Color kTrackBorder = Color::Hex(0x8a7bff);
constexpr Color kKnobTop = Color::Hex(0xffe27a);
constexpr Color kKnobBottom = Color::Hex(0xff8a1a);
constexpr Color kNameColor = Color::Hex(0xebe8ff);
constexpr Color kStateColor = Color::Hex(0xffe27a);

constexpr float kCloseInset = 18.0f;
constexpr float kCloseSize = 56.0f;

struct SwitchRow {
    platform::Button* track = nullptr;
    GameObject* knob = nullptr;
    platform::Text* state = nullptr;
};

/// Row `row` of the panel: `glyph` and `title`, and the switch whose knob is named `name`.
SwitchRow AddSwitchRow(Engine& engine, GameObject& panel, const char* name, const char* title, const char* glyph,
                       int row) {
    // This is the row's middle, since the pivot below is centred: 146, 232 and 318 pixels under
    // the panel's top for rows 0, 1 and 2. Rows are 56 tall, so 30 pixels stay free between them.
    const float y = -(kFirstRowTop + kRowStep * static_cast<float>(row));
    platform::RectTransform* rowRect = UiNode(engine, std::string(name) + "Row", &panel);
    // The anchors span the panel's whole top edge, so the zero width in sizeDelta means "as wide
    // as the panel".
    rowRect->anchorMin = {0, 1};
    rowRect->anchorMax = {1, 1};
    rowRect->pivot = {0.5f, 0.5f};
    rowRect->sizeDelta = {0, kNameSize.y};
    rowRect->SetAnchoredPosition({0, y});
    GameObject& line = rowRect->gameObject();

    AddText(UiNodeAt(engine, "Glyph", &line, Alignment::Left, {kNameLeft, 0}, {kGlyphWidth, kNameSize.y})->gameObject(),
            glyph, {.fontSize = 30, .bold = true, .color = kStateColor});
    auto* label = AddText(UiNodeAt(engine, "Name", &line, Alignment::Left, {kNameLeft + kGlyphWidth + 14.0f, 0},
                                   kNameSize)
                              ->gameObject(),
                          title, {.fontSize = 32, .bold = true, .color = kNameColor}, Alignment::Left);
    label->wrap = false;

    // Measured from the row's middle, the track runs from 110 - 66 = 44 to 176 and the state label
    // from 236 - 50 = 186 to 286, which leaves 10 pixels between them. Widening one means moving
    // the other.
    platform::RectTransform* trackRect = UiNodeAt(engine, "Switch", &line, Alignment::Center, kTrackOffset, kTrackSize);
    auto* track = trackRect->gameObject().AddComponent<platform::Image>();
    track->cornerRadius = kTrackSize.y * 0.5f;
    track->gradient = true;
    track->gradientTop = kTrackTop;
    track->gradientBottom = kTrackBottom;
    track->borderWidth = 2.5f;
    track->borderColor = kTrackBorder;
    auto* button = trackRect->gameObject().AddComponent<platform::Button>();
    button->targetGraphic = track;
    // The knob slides; a press must not also shrink the track under it.
    button->pressedScale = 1.0f;

    // The knob is a child of the track and centred on it, so its x is 0 in the middle and its sign
    // tells the side. SettingView reads the switch's position from that sign and flips it by
    // negating x.
    platform::RectTransform* knobRect =
        UiNodeAt(engine, name, &trackRect->gameObject(), Alignment::Center, {kKnobX, 0}, {kKnobSize, kKnobSize});
    auto* knob = knobRect->gameObject().AddComponent<platform::Image>();
    knob->cornerRadius = kKnobSize * 0.5f;
    knob->gradient = true;
    knob->gradientTop = kKnobTop;
    knob->gradientBottom = kKnobBottom;
    knob->borderWidth = 2.0f;
    knob->borderColor = Color::Hex(0xfff0b0);
    knob->shadow = true;
    knob->shadowOffset = {0, -3};
    // The knob must not catch presses itself; they belong to the track's button underneath.
    knob->raycastTarget = false;

    auto* state = AddText(UiNodeAt(engine, "State", &line, Alignment::Center, kStateOffset, kStateSize)->gameObject(),
                          "ON", {.fontSize = 30, .bold = true, .color = kStateColor, .outlineWidth = 2.0f,
                                 .outlineColor = Color::Hex(0x1a0f3a)},
                          Alignment::Left);
    return {button, &knobRect->gameObject(), state};
}

}  // namespace

GameObject* BuildSettingView(Engine& engine) {
    const DialogFrame frame = BuildDialogFrame(engine, "OnSetting", "SETTINGS", kPanelSize);
    GameObject& panel = frame.content->gameObject();
    const SwitchRow sound = AddSwitchRow(engine, panel, "SOUND", "SOUND", "\u266B", 0);
    const SwitchRow music = AddSwitchRow(engine, panel, "MUSIC", "MUSIC", "\u266A", 1);
    const SwitchRow vibrate = AddSwitchRow(engine, panel, "VIBRATE", "VIBRATION", "\u2630", 2);
    const DialogButton help =
        AddDialogButton(engine, frame, "HelpButton", "HELP", DialogButtonStyle::Secondary, -kDialogButtonSpread);
    const DialogButton credits =
        AddDialogButton(engine, frame, "CreditButton", "CREDITS", DialogButtonStyle::Secondary, kDialogButtonSpread);
    const MenuButton close = AddMenuButton(engine, panel, "CloseButton", "\u2716", MenuButtonStyle::Secondary,
                                           Alignment::TopRight, {-kCloseInset, -kCloseInset},
                                           {kCloseSize, kCloseSize});
    close.label->bestFit = false;
    close.label->fontSize = 24;

    auto* dialog = frame.root->AddComponent<SettingView>();
    // A row's label, knob and button have to go to the same switch. Mixed up, a tap would slide
    // one knob while another setting changed.
    dialog->LBL_SOUND = sound.state;
    dialog->LBL_MUSIC = music.state;
    dialog->LBL_VIBRATE = vibrate.state;
    dialog->SOUND = sound.knob;
    dialog->MUSIC = music.knob;
    dialog->VIBRATE = vibrate.knob;
    BindClick(*sound.track, *dialog, &SettingView::OnSoundChange);
    BindClick(*music.track, *dialog, &SettingView::OnMusicChange);
    BindClick(*vibrate.track, *dialog, &SettingView::OnVibrateChange);
    BindClick(*help.button, *dialog, &SettingView::HELP);
    BindClick(*credits.button, *dialog, &SettingView::OnCredit);
    BindClick(*close.button, *dialog, &SettingView::OnClose);
    return frame.root;
}

}  // namespace aura
