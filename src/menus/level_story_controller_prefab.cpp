/*
 * Assembles the fighter-list panel in code and hands the parts that change at run time to its
 * LevelStoryController. The panel is switched off before the controller is added, so the
 * controller's start-up work waits until every reference has been filled in. The showcase, the
 * grid and the top bar are then added, each storing its own texts, figure or scroll content in the
 * controller. Texts that depend on the fighter or the save are created empty, for the controller
 * to write. Both buttons lead back through the StoryController, as the choice itself is already
 * made when a tile is tapped.
 */
#include "menus/level_story_controller_prefab.hpp"

#include <string>

#include "menus/character_item_prefab.hpp"
#include "menus/level_story_controller.hpp"
#include "menus/story_controller.hpp"
#include "battle/fight_figure.hpp"
#include "menus/story_widgets.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_mask.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/text.hpp"

namespace aura {
namespace {

using platform::Alignment;

constexpr Color kBackgroundTop = Color::Hex(0x221a5e);
constexpr Color kBackgroundBottom = Color::Hex(0x07051a);
constexpr float kMargin = 24.0f;
// Top edge shared by the showcase and the grid: the bar's height and 16 units of air.
constexpr float kBelowBar = kStoryTopBarHeight + 16.0f;

constexpr float kShowcaseWidth = 400.0f;
// Heights here are measured from the showcase's bottom edge. The stack runs upwards as CONTINUE 22
// to 88, the stat pills 108 to 154, the name 178 to 232 and the figure's feet at 250, so moving
// one part means checking its neighbours.
constexpr float kFigureFeet = 250.0f;
constexpr Vec2 kFigureSize{240.0f, 300.0f};
constexpr float kSpotlightSize = 170.0f;
// 250 + 300 * 0.45 = 385, a little below the middle of the figure.
constexpr float kSpotlightY = kFigureFeet + kFigureSize.y * 0.45f;
// The showcase's height on the reference canvas, for the colour behind its spotlight.
constexpr float kShowcaseHeight = 720.0f - kBelowBar - kMargin;
constexpr Vec2 kPedestalSize{250.0f, 46.0f};
constexpr Vec2 kNameSize{360.0f, 54.0f};
constexpr float kNameFoot = 178.0f;
constexpr Vec2 kStatSize{168.0f, 46.0f};
constexpr float kStatFoot = 108.0f;
// Each pill's centre lies this far from the middle: 2 * 88 = 176 between centres, less the 168 of
// a pill, leaves a gap of 8.
constexpr float kStatSpread = 88.0f;
constexpr Vec2 kContinueSize{300.0f, 66.0f};
constexpr float kContinueFoot = 22.0f;

// 24 + 400 + 16 = 440, so the grid starts 16 units right of the showcase and follows it if its
// width changes.
constexpr float kGridLeft = kMargin + kShowcaseWidth + 16.0f;
constexpr float kGridHeader = 64.0f;
constexpr float kGridInset = 14.0f;

constexpr Vec2 kZeniSize{230.0f, 54.0f};
constexpr Vec2 kZeniOffset{-24.0f, 0.0f};
constexpr Color kCoin = Color::Hex(0xffc93c);

// Adds a pill with a fixed caption on the left and returns the empty value text on the right. The
// name serves three times: "HP" gives the pill "HPStat", the visible caption and the value object
// "HP".
platform::Text* AddStat(Engine& engine, GameObject* panel, const std::string& name, float x, Color color) {
    GameObject& pill = UiNodeAt(engine, name + "Stat", panel, Alignment::Bottom, {x, kStatFoot}, kStatSize)->gameObject();
    platform::Image* plate = AddImageTo(pill);
    plate->cornerRadius = kStatSize.y * 0.5f;
    plate->color = Color::Hex(0x0b0920, 0.65f);
    plate->borderWidth = 2.0f;
    plate->borderColor = color;
    AddLabel(engine, &pill, "Label", name, Alignment::Left, {16, 0}, {50, 36},
             {.fontSize = 22, .bold = true, .color = color}, Alignment::Left)
        ->wrap = false;
    platform::Text* value = AddLabel(engine, &pill, name, "", Alignment::Right, {-16, 0}, {100, 36},
                                     {.fontSize = 24, .bold = true, .color = Color::White()}, Alignment::Right);
    value->wrap = false;
    return value;
}

// Builds the left column from back to front: plate, spotlight, pedestal, figure, then texts and
// button, so the figure stands in front of its light and pedestal.
void AddShowcase(Engine& engine, GameObject* panel, LevelStoryController& list, StoryController& controller) {
    platform::RectTransform* rect = UiNode(engine, "Showcase", panel);
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {0.0f, 1.0f};
    rect->pivot = {0.0f, 0.5f};
    // With the anchors on the left edge from bottom to top, the negative height is taken off the
    // panel's own. If kBelowBar is 96 on a panel 720 high, the column is 720 - 120 = 600 high.
    rect->sizeDelta = {kShowcaseWidth, -(kBelowBar + kMargin)};
    // Moves the centre by half the difference of the two margins, which leaves kMargin below and
    // kBelowBar above. With kBelowBar at 96 the shift is -36, so a column 600 high spans 24 to 624
    // of 720.
    rect->SetAnchoredPosition({kMargin, (kMargin - kBelowBar) * 0.5f});
    GameObject* showcase = &rect->gameObject();
    platform::Image* plate = AddImageTo(*showcase);
    plate->cornerRadius = 26.0f;
    plate->gradient = true;
    plate->gradientTop = kStoryPanelTop;
    plate->gradientBottom = kStoryPanelBottom;
    plate->borderWidth = 3.0f;
    plate->borderColor = kStoryPanelBorder;

    // The last colour is the plate's own gradient at the spotlight's height, so it has to be
    // worked out again if the plate's colours or kSpotlightY change.
    AddGlow(engine, showcase, "Spotlight", Alignment::Bottom, {0, kSpotlightY}, kSpotlightSize,
            Color::Hex(0x9d8cff, 0.5f), LerpColor(kStoryPanelBottom, kStoryPanelTop, kSpotlightY / kShowcaseHeight));
    // Half its height below the feet line, so the pedestal's centre lies at 250 and it spans 227
    // to 273; the figure's box starts 6 units above that centre.
    platform::Image* pedestal = AddImageTo(
        UiNodeAt(engine, "Pedestal", showcase, Alignment::Bottom, {0, kFigureFeet - kPedestalSize.y * 0.5f},
                 kPedestalSize)
            ->gameObject());
    pedestal->cornerRadius = kPedestalSize.y * 0.5f;
    pedestal->gradient = true;
    pedestal->gradientTop = Color::Hex(0x6d62c9);
    pedestal->gradientBottom = Color::Hex(0x231c5c);
    pedestal->borderWidth = 2.0f;
    pedestal->borderColor = Color::Hex(0xb9a9ff, 0.8f);
    list.P1Image = UiNodeAt(engine, "P1Image", showcase, Alignment::Bottom, {0, kFigureFeet + 6.0f}, kFigureSize)
                       ->gameObject()
                       .AddComponent<FightFigure>();

    platform::Text* name = AddLabel(engine, showcase, "Name_Ct", "", Alignment::Bottom, {0, kNameFoot}, kNameSize,
                                    {.fontSize = 40, .bold = true, .color = Color::White(), .outlineWidth = 3.0f,
                                     .outlineColor = Color::Hex(0x4a1a00), .shadow = true});
    name->wrap = false;
    // Long names shrink from 40 down to 22 to stay on one line within kNameSize.
    name->bestFit = true;
    name->minFontSize = 22;
    name->maxFontSize = 40;
    list.Name_Ct = name;
    list.HP = AddStat(engine, showcase, "HP", -kStatSpread, Color::Hex(0xff5d6c));
    list.KI = AddStat(engine, showcase, "KI", kStatSpread, Color::Hex(0x5cc8ff));

    const StoryButton go = AddStoryButton(engine, showcase, "ContinueButton", "CONTINUE", Alignment::Bottom,
                                          {0, kContinueFoot}, kContinueSize, kStoryGoldButton, 32);
    // Holds a Ref and tests it at the click, so a press after the controller is gone does nothing.
    go.button->onClick.AddListener([owner = Ref<StoryController>(&controller)] {
        if (StoryController* story = owner.Get()) story->ShowStory();
    });
}

// Nests the tiles' content in a masked viewport inside the roster plate.
// LevelStoryController::LayoutTiles takes the content's direct parent as the viewport to measure,
// so no node may be put between the two.
void AddGrid(Engine& engine, GameObject* panel, LevelStoryController& list) {
    platform::RectTransform* rect = UiNode(engine, "Roster", panel);
    rect->StretchToParent({kGridLeft, kBelowBar, kMargin, kMargin});
    GameObject* roster = &rect->gameObject();
    platform::Image* plate = AddImageTo(*roster);
    plate->cornerRadius = 26.0f;
    plate->gradient = true;
    plate->gradientTop = kStoryPanelTop;
    plate->gradientBottom = kStoryPanelBottom;
    plate->borderWidth = 3.0f;
    plate->borderColor = kStoryPanelBorder;

    AddLabel(engine, roster, "Heading", "FIGHTERS", Alignment::TopLeft, {26, -14}, {300, 40},
             {.fontSize = 30, .bold = true, .color = kStoryTitleColor, .outlineWidth = 2.0f,
              .outlineColor = kStoryTitleOutline},
             Alignment::Left)
        ->wrap = false;
    platform::Text* count = AddLabel(engine, roster, "CountCharacter", "", Alignment::TopRight, {-26, -14}, {200, 40},
                                     {.fontSize = 28, .bold = true, .color = kStoryTextColor}, Alignment::Right);
    count->wrap = false;
    list.CountCharacter = count;

    platform::RectTransform* viewport = UiNode(engine, "Viewport", roster);
    // The insets run left, top, right, bottom. The top one, 64, clears the heading and the count,
    // which end 14 + 40 = 54 below the plate's edge.
    viewport->StretchToParent({kGridInset, kGridHeader, kGridInset, kGridInset});
    viewport->gameObject().AddComponent<platform::RectMask>();
    AddImageTo(viewport->gameObject(), true)->color = Color::Clear();
    platform::RectTransform* content = UiNode(engine, "fighterListContent", &viewport->gameObject());
    auto* scroll = roster->AddComponent<platform::ScrollRect>();
    scroll->content = content;
    scroll->viewport = viewport;
    // Vertical scrolling only: LayoutTiles fits the columns to the viewport's width and sets the
    // content's height from the rows.
    scroll->horizontal = false;
    list.fighterListContent = content;
    // Only stored here; the controller calls it once per fighter when it builds the tiles.
    list.characterItem = [](Engine& e) { return BuildCharacterItem(e); };
}

void AddZeni(Engine& engine, GameObject* bar, LevelStoryController& list) {
    GameObject& pill = UiNodeAt(engine, "Zeni", bar, Alignment::Right, kZeniOffset, kZeniSize)->gameObject();
    platform::Image* plate = AddImageTo(pill);
    plate->cornerRadius = kZeniSize.y * 0.5f;
    plate->color = Color::Hex(0x0b0920, 0.8f);
    plate->borderWidth = 2.0f;
    plate->borderColor = kCoin;
    // The coin is 54 - 14 = 40 across, which leaves 7 units above and below it, the same as its
    // inset from the left.
    platform::Image* coin = AddDisc(engine, &pill, "Coin", Alignment::Left, {7, 0}, kZeniSize.y - 14.0f, kCoin);
    coin->borderWidth = 3.0f;
    coin->borderColor = Color::Hex(0xb8860b);
    AddLabel(engine, &coin->gameObject(), "Mark", "Z", Alignment::Center, {0, 0}, {40, 40},
             {.fontSize = 22, .bold = true, .color = Color::Hex(0x7a4a00)})
        ->wrap = false;
    platform::Text* value = AddLabel(engine, &pill, "zenie", "", Alignment::Right, {-20, 0}, {150, 40},
                                     {.fontSize = 28, .bold = true, .color = Color::White()}, Alignment::Right);
    value->wrap = false;
    list.zenie = value;
}

}  // namespace

LevelStoryController* BuildLevelStoryList(Engine& engine, GameObject* parent, StoryController& controller) {
    platform::RectTransform* root = UiNode(engine, "SelectCharacter", parent);
    root->StretchToParent();
    GameObject& panel = root->gameObject();
    // Must come before AddComponent: on an active panel the controller could wake at once and find
    // its content, tile factory and texts still unset.
    panel.SetActive(false);
    auto* list = panel.AddComponent<LevelStoryController>();

    platform::Image* background = AddImageTo(panel, true);
    background->gradient = true;
    background->gradientTop = kBackgroundTop;
    background->gradientBottom = kBackgroundBottom;
    AddShowcase(engine, &panel, *list, controller);
    AddGrid(engine, &panel, *list);

    const StoryTopBar top = AddStoryTopBar(engine, &panel, "CHOOSE YOUR FIGHTER");
    top.back->onClick.AddListener([owner = Ref<StoryController>(&controller)] {
        if (StoryController* story = owner.Get()) story->ShowStory();
    });
    // Placed on the bar, so the balance stays put while the grid scrolls.
    AddZeni(engine, &top.bar->gameObject(), *list);
    return list;
}

}  // namespace aura
