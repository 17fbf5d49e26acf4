/*
 * Builds the two-fighter screen: a stage card on each side, the roster grid with the random button
 * between them, and a title bar with the back button. The widgets come first, then the VersusView
 * is added and receives references to them, and last the buttons are bound to its handlers. The
 * prompt and the glow behind a side are left to the view, which updates them every frame.
 */
#include "menus/versus_view_prefab.hpp"

#include "core/ui_node.hpp"
#include "menus/character_item_prefab.hpp"
#include "menus/menu_screen_look.hpp"
#include "menus/select_screen_look.hpp"
#include "battle/fight_figure.hpp"
#include "menus/versus_view.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace aura {
namespace {

using platform::Alignment;

// Narrow enough that the grid between the two stages keeps five columns on a 16:9 screen.
constexpr float kStageWidth = 250.0f;
constexpr float kStageGap = 14.0f;
// Room kept under the stage for its done button, which reaches 16 + 72 = 88 from the bottom.
constexpr float kButtonFoot = 100.0f;
constexpr Vec2 kDoneSize{220.0f, 72.0f};
constexpr float kDoneBottom = 16.0f;

// The random button reaches 14 + 66 = 80 from the bottom, so 12 units stay free above it.
constexpr float kGridFoot = 92.0f;
// Wide enough that the die on its left never reaches the centred label.
constexpr Vec2 kRandomSize{290.0f, 66.0f};
constexpr float kRandomBottom = 14.0f;
constexpr float kDieSize = 40.0f;
// With this inset the die covers 14 to 54 of the button's 290 width.
constexpr float kDieInset = 14.0f;
constexpr Color kRing = Color::Hex(0x7be0ff);

/// The two markers on the random button: a die while a fighter is chosen, a bright ring while random
/// mode draws.
void AddRandomMarkers(Engine& engine, GameObject& button, VersusView& view) {
    platform::RectTransform* ring = UiNode(engine, "UNLOCKRANDOM", &button);
    // Negative insets push the ring 5 units beyond the button on every side.
    ring->StretchToParent({-5, -5, -5, -5});
    auto* ringImage = ring->gameObject().AddComponent<platform::Image>();
    // Only the ring shows: a clear gradient body keeps the border, which follows the colour's alpha.
    ringImage->gradient = true;
    ringImage->gradientTop = Color::White().WithAlpha(0.0f);
    ringImage->gradientBottom = Color::White().WithAlpha(0.0f);
    // The ring is 66 + 10 = 76 high, and half of that, 33 + 5 = 38, gives it fully round ends.
    ringImage->cornerRadius = kRandomSize.y * 0.5f + 5.0f;
    ringImage->borderWidth = 4.0f;
    ringImage->borderColor = kRing;
    // Kept out of hit tests, so that a press over the ring still reaches the button.
    ringImage->raycastTarget = false;

    platform::RectTransform* die =
        UiNodeAt(engine, "LOCKRANDOM", &button, Alignment::Left, {kDieInset, 0}, {kDieSize, kDieSize});
    auto* dieFace = die->gameObject().AddComponent<platform::Image>();
    dieFace->color = Color::White();
    dieFace->cornerRadius = 8.0f;
    dieFace->borderWidth = 2.0f;
    dieFace->borderColor = Color::Hex(0x1a0f3a);
    dieFace->raycastTarget = false;
    AddText(die->gameObject(), "\u2684", {.fontSize = 34, .color = Color::Hex(0x33198f)});

    view.UNLOCKRANDOM = &ring->gameObject();
    view.LOCKRANDOM = &die->gameObject();
}

}  // namespace

GameObject* BuildVersusView(Engine& engine) {
    GameObject* screen = BuildMenuScreen(engine, "VersusView");
    platform::Text* title = AddTitleBar(engine, *screen, "");
    platform::Button* back = AddBackButton(engine, *screen);
    platform::Text* zeni = AddZeniChip(engine, *screen);

    const FighterStage p1 =
        AddFighterStage(engine, *screen, "StageP1", platform::Edge::Left, kStageWidth, "P1", kButtonFoot);
    const FighterStage p2 =
        AddFighterStage(engine, *screen, "StageP2", platform::Edge::Right, kStageWidth, "P2", kButtonFoot);
    // Turns the opponent towards the player's side.
    p2.figure->faceLeft = true;
    const MenuButton p1Done = AddMenuButton(engine, *p1.card, "P1DoneBtn", "DONE", MenuButtonStyle::Hero,
                                            Alignment::Bottom, {0, kDoneBottom}, kDoneSize);
    const MenuButton p2Done = AddMenuButton(engine, *p2.card, "P2DoneBtn", "FIGHT", MenuButtonStyle::Hero,
                                            Alignment::Bottom, {0, kDoneBottom}, kDoneSize);

    // Used for both the left and the right inset, which keeps the grid centred: the margin plus
    // 250 + 14 = 264.
    const float side = kSelectMargin + kStageWidth + kStageGap;
    const FighterGrid grid =
        AddFighterGrid(engine, *screen, {side, kTitleBarHeight + kSelectMargin, side, kSelectMargin}, "", kGridFoot);
    const MenuButton random = AddMenuButton(engine, *grid.card, "BtnRandom", "RANDOM", MenuButtonStyle::Primary,
                                            Alignment::Bottom, {0, kRandomBottom}, kRandomSize);

    auto* view = screen->AddComponent<VersusView>();
    view->LBL_ZENIE = zeni;
    view->txt_bar = title;
    view->fighterListContent = grid.content;
    // The builder function is handed over here, not a finished tile.
    view->characterItem = BuildCharacterItem;
    view->namePlayer = p1.name;
    view->nameEnemy = p2.name;
    view->P1Image = p1.figure;
    view->P2Image = p2.figure;
    view->P1Spot = p1.spot;
    view->P2Spot = p2.spot;
    // The grid's header is created empty; LateUpdate writes the step's prompt into it.
    view->stepLabel = grid.header;
    view->P1DoneBtn = &p1Done.button->gameObject();
    view->P2DoneBtn = &p2Done.button->gameObject();
    view->BtnRandom = &random.button->gameObject();
    AddRandomMarkers(engine, random.button->gameObject(), *view);
    // The choice starts with P1; OnP1ChooseDone brings this button up.
    p2Done.button->gameObject().SetActive(false);

    BindClick(*p1Done.button, *view, &VersusView::OnP1ChooseDone);
    BindClick(*p2Done.button, *view, &VersusView::OnP2ChooseDone);
    // RandomNpc takes no side: it works on the one chooserandom names, which the done and back
    // handlers keep in line with p1Choose.
    BindClick(*random.button, *view, &VersusView::RandomNpc);
    BindClick(*back, *view, &VersusView::OnBack);
    return screen;
}

}  // namespace aura
