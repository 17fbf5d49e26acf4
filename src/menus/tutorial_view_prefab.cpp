#include "menus/tutorial_view_prefab.hpp"

#include <array>
#include <string>

#include "core/ui_node.hpp"
#include "menus/menu_screen_look.hpp"
#include "menus/tutorial_view.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace aura {
namespace {

using platform::Alignment;

struct ControlRow {
    const char* keys;    ///< what to press: keyboard / pad / touch
    const char* action;  ///< what it does
};

struct Page {
    const char* title;
    std::array<ControlRow, 3> rows;
    const char* note;
};

// The lessons, in page order. Keys follow the shipped bindings (docs/controls.md); on a phone the same
// actions sit on the on-screen stick and buttons.
constexpr std::array<Page, 6> kPages{{
    {"MOVE AND FLY",
     {{{"A D  /  \u2190 \u2192", "Move left and right"},
       {"W S  /  \u2191 \u2193", "Fly up, drop back down"},
       {"LEFT STICK", "The same on a gamepad or the touch stick"}}},
     "A rival who cannot reach you cannot hurt you. Keep moving and pick your moment."},
    {"STRIKE",
     {{{"J", "Melee: tap up to four times for a full combo"},
       {"LEFT SHIFT", "Strong dash attack across the stage"},
       {"X  /  A", "The same two on a gamepad"}}},
     "The last hit of a combo sends the rival flying. Chase them down before they recover."},
    {"KI ENERGY",
     {{{"H  (hold)", "Charge the KI gauge"},
       {"K", "Fire a KI blast"},
       {"LT  /  B", "Charge and blast on a gamepad"}}},
     "Blasts, teleports and the beam all spend KI. Charging leaves you open, so back off first."},
    {"DEFEND AND EVADE",
     {{{"O  (hold)", "Block: take far less damage"},
       {"U", "Counter stance: strike back when hit"},
       {"I", "Teleport straight to your rival"}}},
     "Read the rival's attack: block the combo, counter the lunge, teleport in when they charge."},
    {"SURGE BEAM",
     {{{"L", "Charge and release the surge beam"},
       {"SPACE  /  ENTER", "Mash when two beams meet"},
       {"TAP THE SCREEN", "Mash on a phone"}}},
     "When beams clash, the faster masher pushes theirs through. Fill your KI before you fire."},
    {"GAME MODES",
     {{{"STORY", "Climb the map and beat every chapter boss"},
       {"VERSUS", "Choose both fighters for a single fight"},
       {"SURVIVAL", "One health bar against rival after rival"}}},
     "TRAINING: a rival who never fights back, and nobody loses health. Wins pay zeni to unlock heroes."},
}};

constexpr float kContentY = -24.0f;
constexpr Vec2 kPanelSize{880.0f, 500.0f};
constexpr Color kPanelTop = Color::Hex(0x2f2878, 0.96f);
constexpr Color kPanelBottom = Color::Hex(0x120e33, 0.96f);
constexpr Color kPanelBorder = Color::Hex(0x8a7bff);
constexpr Color kGold = Color::Hex(0xffe27a);
constexpr Color kInk = Color::Hex(0x1a0f3a);
constexpr Color kBody = Color::Hex(0xebe8ff);

constexpr float kRowTop = 116.0f;
constexpr float kRowStep = 82.0f;
constexpr Vec2 kCapSize{270.0f, 60.0f};
constexpr float kCapLeft = 56.0f;
constexpr float kActionLeft = kCapLeft + kCapSize.x + 28.0f;
constexpr Color kCapTop = Color::Hex(0xf4f1ff);
constexpr Color kCapBottom = Color::Hex(0xbdb6e6);

constexpr float kArrowX = 522.0f;
constexpr float kArrowSize = 84.0f;

void AddControlRow(Engine& engine, GameObject& page, const ControlRow& row, float top) {
    platform::RectTransform* cap =
        UiNodeAt(engine, "Keys", &page, Alignment::TopLeft, {kCapLeft, -top}, kCapSize);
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
    keysRect->StretchToParent({10, 2, 10, 2});
    auto* keys = AddText(keysRect->gameObject(), row.keys, {.fontSize = 26, .bold = true, .color = kInk});
    keys->wrap = false;
    keys->bestFit = true;
    keys->minFontSize = 14;
    keys->maxFontSize = 26;

    platform::RectTransform* action = UiNode(engine, "Action", &page);
    action->anchorMin = {0, 1};
    action->anchorMax = {1, 1};
    action->pivot = {0, 1};
    action->sizeDelta = {-(kActionLeft + 48.0f), kCapSize.y};
    action->SetAnchoredPosition({kActionLeft, -top});
    auto* text = AddText(action->gameObject(), row.action, {.fontSize = 26, .color = kBody}, Alignment::Left);
    text->bestFit = true;
    text->minFontSize = 16;
    text->maxFontSize = 26;
}

GameObject* AddPage(Engine& engine, GameObject& screen, const Page& content, int number) {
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
    divider->color = Color::Hex(0x8a7bff, 0.55f);
    divider->raycastTarget = false;

    for (std::size_t i = 0; i < content.rows.size(); ++i) {
        AddControlRow(engine, page, content.rows[i], kRowTop + kRowStep * static_cast<float>(i));
    }

    platform::RectTransform* note = UiNode(engine, "Note", &page);
    note->StretchToParent({56, 374, 56, 54});
    auto* noteText = AddText(note->gameObject(), content.note, {.fontSize = 23, .color = Color::Hex(0xc9c2f2)});
    noteText->bestFit = true;
    noteText->minFontSize = 15;
    noteText->maxFontSize = 23;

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
    auto* view = screen->AddComponent<TutorialView>();
    BindClick(*back, *view, &TutorialView::OnBack);

    for (std::size_t i = 0; i < kPages.size(); ++i) {
        view->tutorialStep.emplace_back(AddPage(engine, *screen, kPages[i], static_cast<int>(i) + 1));
    }
    const MenuButton previous = AddMenuButton(engine, *screen, "PreButton", "", MenuButtonStyle::Round,
                                              Alignment::Center, {-kArrowX, kContentY}, {kArrowSize, kArrowSize},
                                              "\u25C0");
    const MenuButton next = AddMenuButton(engine, *screen, "NextButton", "", MenuButtonStyle::Round,
                                          Alignment::Center, {kArrowX, kContentY}, {kArrowSize, kArrowSize},
                                          "\u25B6");
    BindClick(*previous.button, *view, &TutorialView::OnPre);
    BindClick(*next.button, *view, &TutorialView::OnNext);
    view->ShowStep();
    return screen;
}

}  // namespace aura
