/*
 * Builds the credits screen from the shared menu frame and a table of role and team pairs.
 * BuildCreditView puts the screen on its own canvas, adds the title bar and back button, then
 * fills a panel from the top down: the game's name, one line per kCredits entry in two columns
 * that meet at the centre, and a closing thanks. The view component comes last, and the back
 * button is bound to it.
 */
#include "menus/credit_view_prefab.hpp"

#include <array>
#include <cstddef>

#include "core/ui_node.hpp"
#include "menus/credit_view.hpp"
#include "menus/menu_screen_look.hpp"
#include "ui/dialog_manager.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace aura {
namespace {

using platform::Alignment;

struct Credit {
    const char* role;
    const char* team;
};

// The studio credits its teams, not its people.
constexpr std::array<Credit, 8> kCredits{{
    {"GAME DIRECTION", "Aura Clash Studio"},
    {"COMBAT DESIGN", "Fight Design Team"},
    {"ENGINE PROGRAMMING", "Engine Team"},
    {"FIGHTERS AND ANIMATION", "Rig and Animation Team"},
    {"STAGES AND EFFECTS", "Art Team"},
    {"SOUND AND MUSIC", "Audio Team"},
    {"MENUS AND INTERFACE", "Interface Team"},
    {"TESTING", "Quality Team"},
}};

constexpr int kSortingOrder = DialogManager::kSortingOrder + 100;
// Lowers the panel by 28 from the screen's centre, which leaves more room above it for the title
// bar.
constexpr float kContentY = -28.0f;
constexpr Vec2 kPanelSize{900.0f, 540.0f};
constexpr Color kPanelTop = Color::Hex(0x2f2878, 0.96f);
constexpr Color kPanelBottom = Color::Hex(0x120e33, 0.96f);
constexpr Color kGold = Color::Hex(0xffd54a);
constexpr Color kInk = Color::Hex(0x6e1d00);
constexpr Color kRole = Color::Hex(0x9fd8ff);
constexpr Color kTeam = Color::Hex(0xebe8ff);

constexpr float kListTop = 150.0f;
// The eighth line starts at 150 + 7 * 40 = 430 and ends at 464, while the thanks line starts at
// 474 in the 540 high panel, so a ninth line needs a smaller step or a taller panel.
constexpr float kLineStep = 40.0f;
// Counted from the centre line to each side, so the columns stand 36 apart.
constexpr float kColumnGap = 18.0f;

}  // namespace

GameObject* BuildCreditView(Engine& engine) {
    GameObject* screen = BuildMenuScreen(engine, "CreditView");
    // The credits open from the settings dialog, which stays open underneath: they draw (and take taps)
    // above the dialogs, below the view-loading overlay.
    screen->AddComponent<platform::Canvas>()->sortingOrder = kSortingOrder;
    AddTitleBar(engine, *screen, "CREDITS");
    platform::Button* back = AddBackButton(engine, *screen);

    platform::RectTransform* panelRect =
        UiNodeAt(engine, "Panel", screen, Alignment::Center, {0, kContentY}, kPanelSize);
    GameObject& panel = panelRect->gameObject();
    auto* image = panel.AddComponent<platform::Image>();
    image->cornerRadius = 26.0f;
    image->gradient = true;
    image->gradientTop = kPanelTop;
    image->gradientBottom = kPanelBottom;
    image->borderWidth = 3.0f;
    image->borderColor = Color::Hex(0x8a7bff);
    image->shadow = true;
    image->shadowColor = Color::Hex(0x000000, 0.55f);
    image->shadowOffset = {0, -10};
    image->shadowSoftness = 26.0f;

    AddText(UiNodeAt(engine, "GameName", &panel, Alignment::Top, {0, -24}, {800, 80})->gameObject(), "AURA CLASH",
            {.fontSize = 64, .bold = true, .color = kGold, .outlineWidth = 3.5f, .outlineColor = kInk,
             .shadow = true});
    auto* studio = AddText(UiNodeAt(engine, "Studio", &panel, Alignment::Top, {0, -102}, {800, 32})->gameObject(),
                           "Everything you see and hear was made by our studio",
                           {.fontSize = 24, .color = Color::Hex(0xd9d2ff)});
    // Kept to one line that may shrink to 14, since a second line would run into the list below.
    studio->wrap = false;
    studio->bestFit = true;
    studio->minFontSize = 14;
    studio->maxFontSize = 24;

    const float half = kPanelSize.x * 0.5f;
    for (std::size_t i = 0; i < kCredits.size(); ++i) {
        const float top = kListTop + kLineStep * static_cast<float>(i);
        // The right edge sits 450 + 18 from the panel's right edge, which is 18 left of centre; at
        // 390 wide the column reaches to 42 from the panel's left edge.
        auto* role = AddText(UiNodeAt(engine, "Role", &panel, Alignment::TopRight, {-(half + kColumnGap), -top},
                                      {half - 60.0f, 34})
                                 ->gameObject(),
                             kCredits[i].role, {.fontSize = 22, .bold = true, .color = kRole}, Alignment::Right);
        role->wrap = false;
        role->bestFit = true;
        role->minFontSize = 14;
        role->maxFontSize = 22;
        // Mirrors the role column: its left edge is 18 right of centre, and the same top puts role
        // and team on one line.
        auto* team = AddText(UiNodeAt(engine, "Team", &panel, Alignment::TopLeft, {half + kColumnGap, -top},
                                      {half - 60.0f, 34})
                                 ->gameObject(),
                             kCredits[i].team, {.fontSize = 24, .color = kTeam}, Alignment::Left);
        team->wrap = false;
        team->bestFit = true;
        team->minFontSize = 14;
        team->maxFontSize = 24;
    }
    AddText(UiNodeAt(engine, "Thanks", &panel, Alignment::Bottom, {0, 26}, {800, 40})->gameObject(),
            "Thank you for playing!",
            {.fontSize = 30, .bold = true, .color = Color::Hex(0xffe27a), .outlineWidth = 2.0f,
             .outlineColor = Color::Hex(0x1a0f3a)});

    auto* view = screen->AddComponent<CreditView>();
    // The view has to exist before the button can be bound to its OnClose.
    BindClick(*back, *view, &CreditView::OnClose);
    return screen;
}

}  // namespace aura
