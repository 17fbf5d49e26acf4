/*
 * Assembles the fighter choice screen from shared building blocks, then adds the ArcadeView
 * component and hands it the widgets it works on. The layout comes first because the view's fields
 * and the two click bindings need the finished parts.
 */
#include "menus/arcade_view_prefab.hpp"

#include "menus/arcade_view.hpp"
#include "menus/character_item_prefab.hpp"
#include "menus/menu_screen_look.hpp"
#include "menus/select_screen_look.hpp"
#include "battle/fight_figure.hpp"

namespace aura {
namespace {

using platform::Alignment;

constexpr float kStageWidth = 360.0f;
// Height kept free at the foot of the stage card for the fight button: 18 below it plus its own 80
// makes 98, which leaves 10 above it.
constexpr float kButtonFoot = 108.0f;
constexpr Vec2 kFightSize{290.0f, 80.0f};
constexpr float kFightBottom = 18.0f;
constexpr float kGridFoot = 8.0f;

}  // namespace

GameObject* BuildArcadeView(Engine& engine) {
    GameObject* screen = BuildMenuScreen(engine, "ArcadeView");
    platform::Text* title = AddTitleBar(engine, *screen, "");
    platform::Button* back = AddBackButton(engine, *screen);
    platform::Text* zeni = AddZeniChip(engine, *screen);

    const FighterStage stage =
        AddFighterStage(engine, *screen, "FighterStage", platform::Edge::Left, kStageWidth, "", kButtonFoot);
    stage.spot->SetActive(false);
    const MenuButton fight = AddMenuButton(engine, *stage.card, "BTN_FIGHT", "FIGHT", MenuButtonStyle::Hero,
                                           Alignment::Bottom, {0, kFightBottom}, kFightSize);
    // The left inset clears the stage card with a margin on both sides of it: two kSelectMargin
    // plus the card's 360.
    const FighterGrid grid = AddFighterGrid(
        engine, *screen,
        {2.0f * kSelectMargin + kStageWidth, kTitleBarHeight + kSelectMargin, kSelectMargin, kSelectMargin},
        "CHOOSE YOUR FIGHTER", kGridFoot);

    auto* view = screen->AddComponent<ArcadeView>();
    view->LBL_ZENIE = zeni;
    view->txt_bar = title;
    view->fighterListContent = grid.content;
    view->characterItem = BuildCharacterItem;
    view->namePlayer = stage.name;
    view->charImage = stage.figure;
    BindClick(*fight.button, *view, &ArcadeView::OnFight);
    BindClick(*back, *view, &ArcadeView::OnBack);
    return screen;
}

}  // namespace aura
