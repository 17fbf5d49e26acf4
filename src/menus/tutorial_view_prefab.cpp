/*
 * Builds the tutorial screen from a constant table of lessons. BuildTutorialView creates the
 * screen and its TutorialView, reads the bindings once and passes them down through AddPage and
 * AddLesson to AddGlyphs, so the pages draw their controls from the same set. Lines that name no
 * device go to AddCaption instead. The finished panels lie in the same spot and are stored in
 * table order, which makes a page's place in kPages its currentStep value; a last ShowStep leaves
 * one of them visible.
 */
#include "menus/tutorial_view_prefab.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "core/ui_node.hpp"
#include "menus/help_view_glyphs.hpp"
#include "menus/menu_screen_look.hpp"
#include "menus/tutorial_view.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace aura {
namespace {

using platform::Alignment;

/// Which devices a lesson line shows, as a mask of ControlDevice bits.
constexpr unsigned Bit(ControlDevice device) { return 1u << static_cast<unsigned>(device); }
// One bit for each device lets a lesson name several at once; AddGlyphs tests them one by one.
constexpr unsigned kKeys = Bit(ControlDevice::Keyboard);
constexpr unsigned kPad = Bit(ControlDevice::Gamepad);
constexpr unsigned kTouch = Bit(ControlDevice::Touch);
constexpr unsigned kEveryDevice = kKeys | kPad | kTouch;

/// One line of a page: the glyphs of `controls` on `devices`, or, without controls, `caption` on a cap.
struct Lesson {
    const char* action = nullptr;  ///< what it does; none: the line is unused
    ControlSet controls{};
    // Zero selects the caption cap in AddLesson; with any other value the caption is not read.
    unsigned devices = 0;
    const char* caption = "";
};

struct Page {
    const char* title;
    // Three slots on every page; an empty {} leaves action null, and AddPage skips it.
    std::array<Lesson, 3> lines;
    const char* note;
};

// The lessons, in page order. The glyphs follow the shipped bindings and the touch buttons' faces.
constexpr std::array<Page, 6> kPages{{
    {"MOVE AND FLY",
     {{{"Move left and right, fly up and drop back down", kMovement, kKeys},
       {"The same on a gamepad's stick or d-pad", kMovement, kPad},
       {"On a touch screen: the stick in the bottom-left corner", kMovement, kTouch}}},
     "A rival who cannot reach you cannot hurt you. Keep moving and pick your moment."},
    {"STRIKE",
     {{{"Melee: tap up to four times for a full combo", {InputManager::kAtk, {}}, kEveryDevice},
       {"Strong dash attack across the stage", {InputManager::kDask, {}}, kEveryDevice},
       {}}},
     "The last hit of a combo sends the rival flying. Chase them down before they recover."},
    {"KI ENERGY",
     {{{"Hold to charge the KI gauge; charge on a full gauge to transform", {InputManager::kCharge, {}},
        kEveryDevice},
       {"Fire a KI blast", {InputManager::kKi, {}}, kEveryDevice},
       {}}},
     "Blasts, teleports and the beam all spend KI. Charging leaves you open, so back off first."},
    {"DEFEND AND EVADE",
     {{{"Hold to block: take far less damage", {InputManager::kBlock, {}}, kEveryDevice},
       {"Counter stance: strike back when hit", {InputManager::kPunch, {}}, kEveryDevice},
       {"Teleport straight to your rival", {InputManager::kTeleport, {}}, kEveryDevice}}},
     "Read the rival's attack: block the combo, counter the lunge, teleport in when they charge."},
    {"SURGE BEAM",
     {{{"Charge and release the surge beam", {InputManager::kSurgebeam, {}}, kEveryDevice},
       {"Mash when two beams meet", {InputManager::kScreenTab, {}}, kKeys | kPad},
       {"On a touch screen: tap PUSH, or anywhere, as fast as you can", {InputManager::kScreenTab, {}}, kTouch}}},
     "When beams clash, the faster masher pushes theirs through. Fill your KI before you fire."},
    {"GAME MODES",
     {{{"Climb the map and beat every chapter boss", {}, 0, "STORY"},
       {"Choose both fighters for a single fight", {}, 0, "VERSUS"},
       {"One health bar against rival after rival", {}, 0, "SURVIVAL"}}},
     "TRAINING: a rival who never fights back, and nobody loses health. Wins pay zeni to unlock heroes."},
}};

// Shared by the panels and both arrows, so that they stay level with each other when it changes.
constexpr float kContentY = -24.0f;
constexpr Vec2 kPanelSize{880.0f, 500.0f};
constexpr Color kPanelTop = Color::Hex(0x2f2878, 0.96f);
constexpr Color kPanelBottom = Color::Hex(0x120e33, 0.96f);
constexpr Color kPanelBorder = Color::Hex(0x8a7bff);
constexpr Color kGold = Color::Hex(0xffe27a);
constexpr Color kInk = Color::Hex(0x1a0f3a);
constexpr Color kBody = Color::Hex(0xebe8ff);
constexpr Color kDivider = Color::Hex(0x8a7bff, 0.55f);

// Distances from the panel's top edge: three rows start at 116, 198 and 280, and the last ends at
// 340, above the note that starts at 374. A larger row or step has to fit that gap.
constexpr float kRowTop = 116.0f;
constexpr float kRowStep = 82.0f;
constexpr float kRowHeight = 60.0f;
constexpr float kLeft = 48.0f;
constexpr Vec2 kCapSize{270.0f, kRowHeight};
/// The glyphs of one line: wide enough for SPACE / ENTER, a face button and PUSH side by side.
constexpr float kStripWidth = 372.0f;
constexpr float kGlyphHeight = 40.0f;
/// Between two devices' glyphs, a faint upright line.
constexpr float kDeviceGap = 26.0f;
// 48 + 372 + 20 = 440, half of the panel's 880, so the action text starts at the panel's middle.
constexpr float kActionLeft = kLeft + kStripWidth + 20.0f;
constexpr Color kCapTop = Color::Hex(0xf4f1ff);
constexpr Color kCapBottom = Color::Hex(0xbdb6e6);

// Measured from the screen's centre: the arrow's inner edge is at 522 - 42 = 480, which is 40
// clear of the panel's half width of 440.
constexpr float kArrowX = 522.0f;
constexpr float kArrowSize = 84.0f;

void AddCaption(Engine& engine, GameObject& line, const char* caption) {
    platform::RectTransform* cap = UiNodeAt(engine, "Keys", &line, Alignment::Left, {}, kCapSize);
    auto* capImage = cap->gameObject().AddComponent<platform::Image>();
    capImage->cornerRadius = 12.0f;
    capImage->gradient = true;
    capImage->gradientTop = kCapTop;
    capImage->gradientBottom = kCapBottom;
    capImage->borderWidth = 2.0f;
    capImage->borderColor = Color::Hex(0x5b4fb0);
    capImage->shadow = true;
    capImage->shadowOffset = {0, -4};
    capImage->raycastTarget = false;
    platform::RectTransform* keysRect = UiNode(engine, "Label", &cap->gameObject());
    // The inset keeps the text off the cap's border.
    keysRect->StretchToParent({10, 2, 10, 2});
    auto* keys = AddText(keysRect->gameObject(), caption, {.fontSize = 26, .bold = true, .color = kInk});
    // One line only: a long caption shrinks from size 26 down to 14 instead of breaking.
    keys->wrap = false;
    keys->bestFit = true;
    keys->minFontSize = 14;
    keys->maxFontSize = 26;
}

/// The glyphs of every device the lesson names, left to right with a faint line between devices.
void AddGlyphs(Engine& engine, GameObject& line, const Lesson& lesson, const platform::InputBindings& bindings) {
    // The running left edge within the line. It moves only once a device has been drawn, so x > 0
    // means there is something to separate the next one from.
    float x = 0.0f;
    for (const ControlDevice device : {ControlDevice::Keyboard, ControlDevice::Gamepad, ControlDevice::Touch}) {
        if ((lesson.devices & Bit(device)) == 0) continue;
        if (x > 0.0f) {
            // The divider is 2 wide and starts 1 before the middle of the 26-unit gap, at x + 12,
            // which centres it.
            auto* divider = UiNodeAt(engine, "Between", &line, Alignment::Left, {x + kDeviceGap * 0.5f - 1.0f, 0.0f},
                                     {2.0f, kGlyphHeight * 0.8f})
                                ->gameObject()
                                .AddComponent<platform::Image>();
            divider->color = kDivider;
            divider->raycastTarget = false;
            x += kDeviceGap;
        }
        // The returned x is where the next device's divider or glyphs begin, so no device needs a
        // fixed column.
        x = AddControlGlyphs(engine, line, bindings, lesson.controls, device, x, kGlyphHeight);
    }
}

// Places one lesson `top` units below the panel's top edge as two siblings: a fixed-width strip
// for the glyphs or the cap, and the action text in the width that remains. Offsets are negated
// because y grows upwards.
void AddLesson(Engine& engine, GameObject& page, const Lesson& lesson, const platform::InputBindings& bindings,
               float top) {
    GameObject& line = UiNodeAt(engine, "Line", &page, Alignment::TopLeft, {kLeft, -top}, {kStripWidth, kRowHeight})
                           ->gameObject();
    if (lesson.devices == 0) {
        AddCaption(engine, line, lesson.caption);
    } else {
        AddGlyphs(engine, line, lesson, bindings);
    }

    platform::RectTransform* action = UiNode(engine, "Action", &page);
    // Anchored to both top corners, the text is as wide as the panel plus sizeDelta.x: 880 - (440
    // + 48) = 392, which leaves the same margin of 48 on the right as the strip has on the left.
    action->anchorMin = {0, 1};
    action->anchorMax = {1, 1};
    action->pivot = {0, 1};
    action->sizeDelta = {-(kActionLeft + kLeft), kRowHeight};
    action->SetAnchoredPosition({kActionLeft, -top});
    auto* text = AddText(action->gameObject(), lesson.action, {.fontSize = 24, .color = kBody}, Alignment::Left);
    text->bestFit = true;
    text->minFontSize = 16;
    text->maxFontSize = 24;
}

// Builds one panel from top to bottom and returns it without touching its active state, which is
// ShowStep's job. `number` counts from 1 and goes into both the object's name and the page label.
GameObject* AddPage(Engine& engine, GameObject& screen, const Page& content, int number,
                    const platform::InputBindings& bindings) {
    platform::RectTransform* rect =
        UiNodeAt(engine, "Step" + std::to_string(number), &screen, Alignment::Center, {0, kContentY}, kPanelSize);
    GameObject& page = rect->gameObject();
    auto* panel = page.AddComponent<platform::Image>();
    panel->cornerRadius = 26.0f;
    panel->gradient = true;
    panel->gradientTop = kPanelTop;
    panel->gradientBottom = kPanelBottom;
    panel->borderWidth = 3.0f;
    panel->borderColor = kPanelBorder;
    panel->shadow = true;
    panel->shadowColor = Color::Hex(0x000000, 0.55f);
    panel->shadowOffset = {0, -10};
    panel->shadowSoftness = 26.0f;

    AddText(UiNodeAt(engine, "Title", &page, Alignment::Top, {0, -24}, {780, 58})->gameObject(), content.title,
            {.fontSize = 42, .bold = true, .color = kGold, .outlineWidth = 2.5f, .outlineColor = kInk,
             .shadow = true});
    auto* divider = UiNodeAt(engine, "Divider", &page, Alignment::Top, {0, -94}, {784, 3})
                        ->gameObject()
                        .AddComponent<platform::Image>();
    divider->color = kDivider;
    divider->raycastTarget = false;

    // A page of fewer lines keeps them together in the middle of the room for three.
    const auto used = static_cast<std::size_t>(std::count_if(content.lines.begin(), content.lines.end(),
                                                             [](const Lesson& l) { return l.action != nullptr; }));
    // Each unused line adds half a step: with two lines the first starts at 116 + 82 * 1 * 0.5 =
    // 157 and the second at 239; with three, nothing is added and the first starts at 116.
    float top = kRowTop + kRowStep * static_cast<float>(content.lines.size() - used) * 0.5f;
    for (const Lesson& lesson : content.lines) {
        // Skipped without moving top, so an empty slot leaves no hole between lines.
        if (lesson.action == nullptr) continue;
        AddLesson(engine, page, lesson, bindings, top);
        top += kRowStep;
    }

    platform::RectTransform* note = UiNode(engine, "Note", &page);
    // Insets of 374 above and 54 below leave a band 72 high in the 500-unit panel. The lower one
    // also clears the page number, which takes up 16 to 46 from the bottom.
    note->StretchToParent({56, 374, 56, 54});
    auto* noteText = AddText(note->gameObject(), content.note, {.fontSize = 23, .color = Color::Hex(0xc9c2f2)});
    noteText->bestFit = true;
    noteText->minFontSize = 15;
    noteText->maxFontSize = 23;

    // The total comes from the table, so adding a page updates every label.
    AddText(UiNodeAt(engine, "PageNumber", &page, Alignment::Bottom, {0, 16}, {200, 30})->gameObject(),
            std::to_string(number) + " / " + std::to_string(kPages.size()),
            {.fontSize = 22, .bold = true, .color = Color::Hex(0x8a7bff)});
    return &page;
}

}  // namespace

GameObject* BuildTutorialView(Engine& engine) {
    GameObject* screen = BuildMenuScreen(engine, "TutorialView");
    AddTitleBar(engine, *screen, "HOW TO PLAY");
    platform::Button* back = AddBackButton(engine, *screen);
    // The view has to exist before the first BindClick, since the handlers are bound to it.
    auto* view = screen->AddComponent<TutorialView>();
    BindClick(*back, *view, &TutorialView::OnBack);

    const platform::InputBindings bindings = ShippedBindings(engine);
    // The order matters: index 0 becomes Step1, labelled 1 / 6, and ShowStep compares these same
    // indices with currentStep.
    for (std::size_t i = 0; i < kPages.size(); ++i) {
        view->tutorialStep.emplace_back(AddPage(engine, *screen, kPages[i], static_cast<int>(i) + 1, bindings));
    }
    // The arrows belong to the screen, not to a page, so they stay when ShowStep switches the
    // panels.
    const MenuButton previous = AddMenuButton(engine, *screen, "PreButton", "", MenuButtonStyle::Round,
                                              Alignment::Center, {-kArrowX, kContentY}, {kArrowSize, kArrowSize},
                                              "\u25C0");
    const MenuButton next = AddMenuButton(engine, *screen, "NextButton", "", MenuButtonStyle::Round,
                                          Alignment::Center, {kArrowX, kContentY}, {kArrowSize, kArrowSize},
                                          "\u25B6");
    BindClick(*previous.button, *view, &TutorialView::OnPre);
    BindClick(*next.button, *view, &TutorialView::OnNext);
    // Runs once all pages are in the list: currentStep is still 0, so the first stays on and the
    // other five, which lie in the same place, go off.
    view->ShowStep();
    return screen;
}

}  // namespace aura
