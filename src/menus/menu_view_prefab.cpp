/*
 * Builds the main menu's object tree in code and returns its root. BuildMenuView creates the
 * widgets first, then adds the two components, fills the view's fields and ties the buttons'
 * clicks to their handlers, so a binding has to come after both the widget and the component it
 * names. Siblings made later draw above earlier ones, which makes the order of the calls the
 * layering too, inside the emblem as well as on the screen. Offsets count from the edge or point
 * that the Alignment argument names.
 */
#include "menus/menu_view_prefab.hpp"

#include <string>

#include "core/ui_node.hpp"
#include "menus/menu_icon.hpp"
#include "menus/menu_screen_look.hpp"
#include "menus/menu_view.hpp"
#include "menus/onsetting.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace aura {
namespace {

using platform::Alignment;

// The emblem: an aura ring around the game's name, left of the buttons.
constexpr Vec2 kEmblemSize{420.0f, 470.0f};
constexpr float kEmblemY = -20.0f;
constexpr float kHaloSize = 390.0f;
constexpr Color kHaloTop = Color::Hex(0x35408f);
constexpr Color kHaloBottom = Color::Hex(0x4a2d7e);
constexpr float kRingSize = 336.0f;
constexpr Color kRingTop = Color::Hex(0xfff0a0);
constexpr Color kRingBottom = Color::Hex(0xe07a10);
// The discs are nested, so their sizes set the visible rims: the orb leaves (336 - 318) / 2 = 9
// units of the ring in sight, and the ring leaves (390 - 336) / 2 = 27 of the halo. Resizing one
// disc changes the rims next to it.
constexpr float kOrbSize = 318.0f;
constexpr Color kOrbTop = Color::Hex(0x3b2ba6);
constexpr Color kOrbBottom = Color::Hex(0x120b3a);
constexpr Color kNameColor = Color::Hex(0xffd54a);
constexpr Color kNameOutline = Color::Hex(0x6e1d00);
constexpr Color kTaglineColor = Color::Hex(0xd9d2ff);

// The buttons sit right of centre; on wider screens they stay centred on that point.
constexpr float kColumnX = 190.0f;
constexpr Vec2 kStartOffset{kColumnX, 122.0f};
constexpr Vec2 kStartSize{470.0f, 116.0f};
constexpr Vec2 kSectionSize{226.0f, 84.0f};
// Half the distance between the two columns, whose centres fall at 190 - 122 = 68 and 190 + 122 =
// 312. Buttons 226 wide then leave a gap of 18, and the pair spans 470, the same as the start
// button above.
constexpr float kSectionSpread = 122.0f;
constexpr float kSectionRow1 = -8.0f;
// The rows are 102 apart; less the button height of 84, that repeats the 18-unit gap between the
// columns.
constexpr float kSectionRow2 = -110.0f;
constexpr float kRoundSize = 82.0f;
constexpr float kRoundSpread = 160.0f;
constexpr float kRoundFoot = 64.0f;

// The title bar's controls.
constexpr float kBarInset = 22.0f;
constexpr float kGearSize = 64.0f;
constexpr Vec2 kPlusOffset{-276.0f, 0.0f};
constexpr float kPlusSize = 46.0f;
constexpr Vec2 kSubtitleOffset{112.0f, -70.0f};
constexpr Vec2 kSubtitleSize{420.0f, 18.0f};

// The online gift's place: the right edge beside the start button, clear of the column on every width.
constexpr Vec2 kGiftSlotOffset{-34.0f, 118.0f};
constexpr Vec2 kGiftSlotSize{150.0f, 140.0f};

// A disc centred on its parent: a square image whose corner radius is half its side. The image is
// returned so that the caller can give it a gradient.
platform::Image* AddCircle(Engine& engine, GameObject& parent, const std::string& name, float size, Color color) {
    auto* image = UiNodeAt(engine, name, &parent, Alignment::Center, {0, 0}, {size, size})
                      ->gameObject()
                      .AddComponent<platform::Image>();
    image->cornerRadius = size * 0.5f;
    image->color = color;
    // Decoration must not catch pointer events.
    image->raycastTarget = false;
    return image;
}

void AddEmblem(Engine& engine, GameObject& screen) {
    platform::RectTransform* emblem =
        UiNodeAt(engine, "Emblem", &screen, Alignment::Left, {0, kEmblemY}, kEmblemSize);
    // With the pivot in the middle, the emblem's position means its centre rather than an edge.
    // Its final place comes from MenuIcon, added below.
    emblem->pivot = {0.5f, 0.5f};
    GameObject& art = emblem->gameObject();
    art.AddComponent<MenuIcon>();

    // Opaque like every disc here: the software renderer shows a seam across translucent ones.
    platform::Image* halo = AddCircle(engine, art, "Halo", kHaloSize, Color::White());
    halo->gradient = true;
    halo->gradientTop = kHaloTop;
    halo->gradientBottom = kHaloBottom;
    // The ring is a gold disc the orb covers but for its rim.
    platform::Image* ring = AddCircle(engine, art, "Ring", kRingSize, Color::White());
    ring->gradient = true;
    ring->gradientTop = kRingTop;
    ring->gradientBottom = kRingBottom;
    platform::Image* orb = AddCircle(engine, art, "Orb", kOrbSize, Color::White());
    orb->gradient = true;
    orb->gradientTop = kOrbTop;
    orb->gradientBottom = kOrbBottom;

    const TextLook name{.fontSize = 86, .bold = true, .color = kNameColor, .outlineWidth = 4.0f,
                        .outlineColor = kNameOutline, .shadow = true};
    AddText(UiNodeAt(engine, "Aura", &art, Alignment::Center, {0, 44}, {400, 100})->gameObject(), "AURA", name);
    AddText(UiNodeAt(engine, "Clash", &art, Alignment::Center, {0, -48}, {400, 100})->gameObject(), "CLASH", name);
    AddText(UiNodeAt(engine, "Tagline", &art, Alignment::Bottom, {0, 8}, {420, 34})->gameObject(),
            "Power up. Break through.",
            {.fontSize = 24, .bold = true, .color = kTaglineColor, .outlineWidth = 2.0f,
             .outlineColor = Color::Hex(0x1a0f3a)});
}

}  // namespace

GameObject* BuildMenuView(Engine& engine) {
    GameObject* screen = BuildMenuScreen(engine, "MenuView");
    AddEmblem(engine, *screen);
    platform::Text* title = AddTitleBar(engine, *screen, "MENU");
    // AddTitleBar hands back the title text, so the bar is reached as the title's parent. This
    // relies on the title being a direct child of the bar; the subtitle, the gear and the plus are
    // all attached to it.
    GameObject& bar = title->gameObject().transform().Parent()->gameObject();
    platform::Text* zeni = AddZeniChip(engine, *screen);
    auto* subtitle = AddText(
        UiNodeAt(engine, "Txt_Bar", &bar, Alignment::TopLeft, kSubtitleOffset, kSubtitleSize)->gameObject(), " ",
        {.fontSize = 16, .color = Color::Hex(0xb9b2e8)}, Alignment::Left);

    const MenuButton gear = AddMenuButton(engine, bar, "SettingButton", "", MenuButtonStyle::Secondary,
                                          Alignment::Left, {kBarInset, 0}, {kGearSize, kGearSize});
    gear.label->text = "\u2699";
    // Best fit would choose the size itself; turning it off makes the fixed size below hold for
    // the single glyph. The plus button does the same.
    gear.label->bestFit = false;
    gear.label->fontSize = 36;
    const MenuButton plus = AddMenuButton(engine, bar, "ExchangeButton", "+", MenuButtonStyle::Hero,
                                          Alignment::Right, kPlusOffset, {kPlusSize, kPlusSize});
    plus.label->bestFit = false;
    plus.label->fontSize = 34;

    const MenuButton start = AddMenuButton(engine, *screen, "StartButton", "START GAME", MenuButtonStyle::Hero,
                                           Alignment::Center, kStartOffset, kStartSize);
    // Places a section button by column, -1 for the left and 1 for the right: -1 gives x = 190 -
    // 122 = 68.
    const auto section = [&](const char* name, const char* label, float column, float row) {
        return AddMenuButton(engine, *screen, name, label, MenuButtonStyle::Primary, Alignment::Center,
                             {kColumnX + column * kSectionSpread, row}, kSectionSize);
    };
    // Object names and labels differ on purpose of use: the name matches the handler bound below
    // (ShopButton and OnShop), while the label is what the player reads (HEROES).
    const MenuButton heroes = section("ShopButton", "HEROES", -1, kSectionRow1);
    const MenuButton spin = section("CasinoButton", "LUCKY SPIN", 1, kSectionRow1);
    const MenuButton howTo = section("HowToPlayButton", "HOW TO PLAY", -1, kSectionRow2);
    const MenuButton exchange = section("IAPButton", "EXCHANGE", 1, kSectionRow2);

    // The same scheme for three columns: -1, 0 and 1 give x = 30, 190 and 350, so the row is
    // centred under the start button.
    const auto round = [&](const char* name, const char* label, const char* glyph, float column) {
        return AddMenuButton(engine, *screen, name, label, MenuButtonStyle::Round, Alignment::Bottom,
                             {kColumnX + column * kRoundSpread, kRoundFoot}, {kRoundSize, kRoundSize}, glyph);
    };
    const MenuButton reward = round("DailyRewardButton", "DAILY REWARD", "\u2605", -1);
    const MenuButton tasks = round("DailyTaskButton", "DAILY TASKS", "\u2714", 0);
    const MenuButton achievements = round("AchievementButton", "ACHIEVEMENTS", "\u265B", 1);

    auto* view = screen->AddComponent<MenuView>();
    view->zenie = zeni;
    // Two fields differ only in the case of their first letters: Txt_Bar takes the small subtitle,
    // txt_bar the title. Swapping them would still compile, as both are texts.
    view->Txt_Bar = subtitle;
    view->txt_bar = title;
    // Each marker is a child of the button it belongs to, so it moves and hides with that button.
    // The view keeps the handles.
    view->OBJ_CASINO_NOTE = AddNoteMarker(engine, spin.button->gameObject(), "OBJ_CASINO_NOTE");
    view->OBJ_DAILY_TASK_NOTE = AddNoteMarker(engine, tasks.button->gameObject(), "OBJ_DAILY_TASK_NOTE");
    view->WarnDailyWard = AddNoteMarker(engine, reward.button->gameObject(), "WarnDailyWard");
    BindClick(*start.button, *view, &MenuView::OnStartGame);
    BindClick(*heroes.button, *view, &MenuView::OnShop);
    BindClick(*spin.button, *view, &MenuView::OnCasino);
    BindClick(*howTo.button, *view, &MenuView::OnHowToPlay);
    BindClick(*exchange.button, *view, &MenuView::OnIAP);
    BindClick(*reward.button, *view, &MenuView::OnDailyReward);
    BindClick(*tasks.button, *view, &MenuView::OnDailyMission);
    BindClick(*achievements.button, *view, &MenuView::OnAdsAchievement);

    auto* settings = screen->AddComponent<onsetting>();
    BindClick(*gear.button, *settings, &onsetting::setting);
    // The plus and the EXCHANGE button go through different components: this one calls
    // onsetting::OnIAP, the other MenuView::OnIAP. A change to one path does not reach the other.
    BindClick(*plus.button, *settings, &onsetting::OnIAP);

    // Last, so whatever the gift adds over the screen draws above the menu.
    platform::RectTransform* giftSlot =
        UiNodeAt(engine, "GiftOnlineSlot", screen, Alignment::Right, kGiftSlotOffset, kGiftSlotSize);
    // The hook may be empty; the slot then stays in the tree as a node with nothing in it.
    if (const auto& buildGift = MenuView::economyHooks->buildGiftOnline) {
        buildGift(engine, *screen, giftSlot->gameObject());
    }
    return screen;
}

}  // namespace aura
