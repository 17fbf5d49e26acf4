/*
 * Builds the mode select's object tree and wires it to a SelectModeView on the root. The view is
 * added early here, because the loop over the cards fills its two lists as it goes. The loop index
 * doubles as the GameMode value: it picks the card's texts, its height on screen, its place in
 * both lists and the argument of its click handler. The panel's mode, rule, reward and difficulty
 * labels are made empty and get their text when the view runs ShowMode.
 */
#include "menus/select_mode_view_prefab.hpp"

#include <array>

#include "core/ui_node.hpp"
#include "menus/menu_screen_look.hpp"
#include "menus/select_mode_view.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace aura {
namespace {

using platform::Alignment;

// The content below the title bar is centred on this height, so it stays clear of bar and floor.
constexpr float kContentY = -26.0f;

// --- mode cards, down the left
struct ModeCard {
    // The name of the button's object in the tree; the player sees the three fields after it.
    const char* name;
    const char* title;
    const char* hint;
    const char* glyph;
};
// In GameMode order: ARCADE is presented as the story.
constexpr std::array<ModeCard, SelectModeView::kModeCount> kCards{{
    {"BTN_STORY", "STORY", "Climb the map, rival by rival", "\u2694"},
    {"BTN_VERSUS", "VERSUS", "Pick both fighters, one round", "\u26A1"},
    {"BTN_SURVIVAL", "SURVIVAL", "One health bar, endless rivals", "\u2665"},
    {"BTN_TRAINING", "TRAINING", "Practise freely, no rewards", "\u2726"},
}};
// Cards 404 wide around this point span -574 to -170. The panel, 624 wide around 250, starts at
// -62, so 108 units stay free between them.
constexpr float kCardsX = -372.0f;
constexpr Vec2 kCardSize{404.0f, 104.0f};
// A step of 122 less the height of 104 leaves 18 between cards. The highlight plates take 7 from
// each side of that gap, so two neighbouring plates would still be 4 apart; a larger grow or a
// smaller step uses this up.
constexpr float kCardStep = 122.0f;
constexpr float kBadgeSize = 70.0f;
constexpr Color kBadgeTop = Color::Hex(0x4bb8ff);
constexpr Color kBadgeBottom = Color::Hex(0x2450c8);
constexpr float kHighlightGrow = 7.0f;
constexpr Color kHighlightTop = Color::Hex(0xfff0a0);
constexpr Color kHighlightBottom = Color::Hex(0xff9a1a);

// --- the chosen mode's panel, on the right
constexpr Vec2 kPanelOffset{250.0f, kContentY};
constexpr Vec2 kPanelSize{624.0f, 500.0f};
constexpr Color kPanelTop = Color::Hex(0x2f2878, 0.96f);
constexpr Color kPanelBottom = Color::Hex(0x120e33, 0.96f);
constexpr Color kPanelBorder = Color::Hex(0x8a7bff);
constexpr Color kGold = Color::Hex(0xffe27a);
constexpr Color kInk = Color::Hex(0x1a0f3a);
constexpr Color kBody = Color::Hex(0xebe8ff);

platform::Image* AddPanel(Engine& engine, GameObject& parent) {
    auto* panel = UiNodeAt(engine, "ModePanel", &parent, Alignment::Center, kPanelOffset, kPanelSize)
                      ->gameObject()
                      .AddComponent<platform::Image>();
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
    return panel;
}

/// The highlight of the card at `offset`: a gold plate a little larger than the card, made before the card
/// so that the card covers all of it but its rim.
GameObject* AddHighlight(Engine& engine, GameObject& screen, Vec2 offset) {
    // The grow counts on both sides: 404 + 14 = 418 wide and 104 + 14 = 118 high. The plate shares
    // the card's centre, so its rim is 7 units all round.
    const Vec2 size{kCardSize.x + 2.0f * kHighlightGrow, kCardSize.y + 2.0f * kHighlightGrow};
    auto* plate = UiNodeAt(engine, "Selectmode", &screen, Alignment::Center, offset, size)
                      ->gameObject()
                      .AddComponent<platform::Image>();
    // The radius grows by the same 7 as the plate, which keeps the rim's width even round the
    // corners.
    plate->cornerRadius = 20.0f + kHighlightGrow;
    plate->gradient = true;
    plate->gradientTop = kHighlightTop;
    plate->gradientBottom = kHighlightBottom;
    plate->shadow = true;
    plate->shadowColor = Color::Hex(0xffb14a, 0.5f);
    plate->shadowOffset = {0, 0};
    plate->shadowSoftness = 16.0f;
    // The plate reaches past the card, and its rim must not take clicks.
    plate->raycastTarget = false;
    return &plate->gameObject();
}

/// Dresses a mode card: its glyph badge, its title and its hint.
void AddModeCard(Engine& engine, const MenuButton& card, const ModeCard& look) {
    GameObject& object = card.button->gameObject();
    // The card's own label becomes the title, pushed right of the badge and up for the hint below it.
    platform::RectTransform* title = card.label->gameObject().GetComponent<platform::RectTransform>();
    // The margins run left, top, right, bottom. In a card 104 high the title gets the band from 14
    // to 58 below the top, and the hint below gets 60 to 92, so the two never overlap. Changing
    // the card's height shifts both lower edges.
    title->StretchToParent({kBadgeSize + 40.0f, 14, 20, 46});
    card.label->alignment = Alignment::Left;
    card.label->fontSize = 34;
    // The cap is set along with the size, so a label that fits itself to its box does not outgrow
    // 34.
    card.label->maxFontSize = 34;

    platform::RectTransform* hint = UiNode(engine, "Hint", &object);
    hint->StretchToParent({kBadgeSize + 40.0f, 60, 20, 12});
    auto* hintText = AddText(hint->gameObject(), look.hint, {.fontSize = 19, .color = Color::Hex(0xd9d2ff)},
                             Alignment::Left);
    // The hint stays on one line: a long one shrinks from 19 down to 12 instead of wrapping out of
    // its 32-unit band.
    hintText->wrap = false;
    hintText->bestFit = true;
    hintText->minFontSize = 12;
    hintText->maxFontSize = 19;

    // The badge starts 18 from the left and ends at 18 + 70 = 88. Title and hint start at 70 + 40
    // = 110, so a wider badge moves them along with it.
    auto* badge = UiNodeAt(engine, "Badge", &object, Alignment::Left, {18, 0}, {kBadgeSize, kBadgeSize})
                      ->gameObject()
                      .AddComponent<platform::Image>();
    badge->cornerRadius = kBadgeSize * 0.5f;
    badge->gradient = true;
    badge->gradientTop = kBadgeTop;
    badge->gradientBottom = kBadgeBottom;
    badge->borderWidth = 2.0f;
    badge->borderColor = Color::Hex(0xd4eeff);
    badge->raycastTarget = false;
    AddText(badge->gameObject(), look.glyph, {.fontSize = 36, .bold = true, .color = Color::White()});

}

// A text in a box of its own, created empty. Labels stored in the view are filled by ShowMode; the
// fixed reward caption is set right after its creation.
platform::Text* AddLabel(Engine& engine, GameObject& parent, const char* name, Alignment where, Vec2 offset, Vec2 size,
                         const TextLook& look, Alignment textAlignment = Alignment::Center) {
    return AddText(UiNodeAt(engine, name, &parent, where, offset, size)->gameObject(), "", look, textAlignment);
}

}  // namespace

GameObject* BuildSelectModeView(Engine& engine) {
    GameObject* screen = BuildMenuScreen(engine, "SelectModeView");
    platform::Text* title = AddTitleBar(engine, *screen, "SELECT MODE");
    platform::Button* back = AddBackButton(engine, *screen);
    platform::Text* zeni = AddZeniChip(engine, *screen);
    auto* view = screen->AddComponent<SelectModeView>();
    view->txt_bar = title;
    view->LBL_ZENIE = zeni;
    BindClick(*back, *view, &SelectModeView::OnBack);

    for (int i = 0; i < SelectModeView::kModeCount; ++i) {
        const ModeCard& look = kCards[static_cast<std::size_t>(i)];
        // Spreads the four cards evenly about the content height: 1.5 is the middle of the indices
        // 0 to 3. The rows come out at y = 157, 35, -87 and -209 from top to bottom. With another
        // number of cards the 1.5 has to change as well.
        const float y = kContentY + (1.5f - static_cast<float>(i)) * kCardStep;
        // Highlight and button are appended in the same pass, so index i means the same mode in
        // both lists, as ShowMode expects.
        view->Selectmode.emplace_back(AddHighlight(engine, *screen, {kCardsX, y}));
        const MenuButton card = AddMenuButton(engine, *screen, look.name, look.title, MenuButtonStyle::Primary,
                                              Alignment::Center, {kCardsX, y}, kCardSize);
        AddModeCard(engine, card, look);
        view->BTN_MODES.emplace_back(card.button);
        // BindClick is used here for handlers that take no argument, so the card's index needs a
        // lambda. It copies i, and it holds the view through a Ref that is resolved at the click:
        // if the view is gone, the click does nothing.
        card.button->onClick.AddListener([self = Ref<SelectModeView>(view), i] {
            if (SelectModeView* live = self.Get()) live->OnSelectMode(i);
        });
    }

    GameObject& panel = AddPanel(engine, *screen)->gameObject();
    view->LBL_MODE_NAME = AddLabel(engine, panel, "LBL_MODE_NAME", Alignment::Top, {0, -26}, {560, 60},
                                   {.fontSize = 44, .bold = true, .color = kGold, .outlineWidth = 2.5f,
                                    .outlineColor = kInk, .shadow = true});
    // A long mode name shrinks from 44 down to 24 to stay inside the 560-wide box.
    view->LBL_MODE_NAME->bestFit = true;
    view->LBL_MODE_NAME->maxFontSize = 44;
    view->LBL_MODE_NAME->minFontSize = 24;
    auto* divider = UiNodeAt(engine, "Divider", &panel, Alignment::Top, {0, -98}, {544, 3})
                        ->gameObject()
                        .AddComponent<platform::Image>();
    divider->color = Color::Hex(0x8a7bff, 0.55f);
    divider->raycastTarget = false;

    platform::RectTransform* rule = UiNode(engine, "LBL_RULE", &panel);
    // The rule fills what is left between the divider and the reward row: 500 - 118 - 222 = 160
    // high and 624 - 88 = 536 wide. The top margin of 118 clears the divider, which ends 101 below
    // the panel's top.
    rule->StretchToParent({44, 118, 44, 222});
    view->LBL_RULE = AddText(rule->gameObject(), "", {.fontSize = 27, .color = kBody});
    view->LBL_RULE->bestFit = true;
    view->LBL_RULE->minFontSize = 16;
    view->LBL_RULE->maxFontSize = 27;

    // Caption, coin and amount form one row. The caption is right-aligned and ends at -70 + 120 =
    // 50, the coin covers 60 to 100, and the left-aligned amount starts at 170 - 60 = 110. So both
    // texts keep 10 units from the coin whatever the amount's length.
    platform::Text* caption = AddLabel(engine, panel, "RewardCaption", Alignment::Bottom, {-70, 150}, {240, 48},
                                       {.fontSize = 28, .bold = true, .color = kBody}, Alignment::Right);
    caption->text = "WIN REWARD:";
    // The coin is 8 shorter than the texts beside it, so it sits 4 higher to share their middle
    // line.
    auto* coin = UiNodeAt(engine, "RewardCoin", &panel, Alignment::Bottom, {80, 154}, {40, 40})
                     ->gameObject()
                     .AddComponent<platform::Image>();
    coin->cornerRadius = 20.0f;
    coin->gradient = true;
    coin->gradientTop = Color::Hex(0xfff0a0);
    coin->gradientBottom = Color::Hex(0xe79a12);
    coin->borderWidth = 2.0f;
    coin->borderColor = Color::Hex(0x8a5200);
    coin->raycastTarget = false;
    AddText(coin->gameObject(), "Z", {.fontSize = 22, .bold = true, .color = Color::Hex(0x7a3c00)});
    view->LBL_REWARD = AddLabel(engine, panel, "LBL_REWARD", Alignment::Bottom, {170, 150}, {120, 48},
                                {.fontSize = 32, .bold = true, .color = kGold, .outlineWidth = 2.0f,
                                 .outlineColor = kInk},
                                Alignment::Left);

    const MenuButton difficulty = AddMenuButton(engine, panel, "BTN_DIFFICULT", "", MenuButtonStyle::Secondary,
                                                Alignment::Bottom, {-150, 40}, {300, 74});
    difficulty.label->fontSize = 24;
    difficulty.label->maxFontSize = 24;
    // The button's own label serves as the difficulty text, so hiding BTN_DIFFICULT for the story
    // hides the text with it.
    view->LBL_DIFFICULT = difficulty.label;
    view->BTN_DIFFICULT = &difficulty.button->gameObject();
    BindClick(*difficulty.button, *view, &SelectModeView::OnDifficultChange);

    const MenuButton go = AddMenuButton(engine, panel, "BTN_GO", "GO!", MenuButtonStyle::Hero, Alignment::Bottom,
                                        {166, 32}, {240, 92});
    BindClick(*go.button, *view, &SelectModeView::OnGo);
    return screen;
}

}  // namespace aura
