/*
 * Assembles the shop screen from the shared menu widgets and hands a ShopView the objects it works
 * on. The widgets come first and the view component last, because its fields and the click
 * bindings need them to exist. The owned panel and the lock panel cover the same rectangle of the
 * stage card, so they are meant to show one at a time. The lock panel and its price icons leave
 * here switched off, and stay so until other code activates them.
 */
#include "economy/shop_view_prefab.hpp"

#include <array>

#include "economy/daily_screen_look.hpp"
#include "economy/shop_screen_look.hpp"
#include "economy/shop_view.hpp"
#include "menus/character_item_prefab.hpp"
#include "menus/menu_screen_look.hpp"
#include "menus/select_screen_look.hpp"
#include "battle/fight_figure.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"

namespace aura {
namespace {

using platform::Alignment;

constexpr float kStageWidth = 400.0f;
/// The strip under the name plate: the statistics row over the detail panel.
constexpr float kStageFooter = 214.0f;
constexpr float kGridFoot = 8.0f;

// Adds up to 276. The middle term has to follow the zeni chip's width, or the two chips overlap or
// drift apart.
constexpr float kChipInset = 26.0f + 236.0f + 14.0f;  // left of the zeni chip
constexpr float kCountChipWidth = 196.0f;

constexpr Vec2 kStatSize{178.0f, 42.0f};
// Offset of each chip's centre from the card's middle. With chips 178 wide, 94 - 89 leaves 5 on
// either side of the middle, a gap of 10, and the pair spans 366 of the 400 wide stage.
constexpr float kStatSpread = 94.0f;
// The row fills 164 to 206 above the card's foot: over the detail panel, whose top is at 12 + 142
// = 154, and inside the 214 of kStageFooter. Changing one of these heights means checking the
// others.
constexpr float kStatFoot = 164.0f;

constexpr Vec2 kPanelSize{372.0f, 142.0f};
constexpr float kPanelFoot = 12.0f;
constexpr float kPanelRadius = 18.0f;
// The panel's middle is 71 above its foot, so the row centres at 101 and its 46 high label reaches
// down to 78. The pills end at 14 + 54 = 68, which leaves 10 between them.
constexpr float kPriceRowY = 30.0f;  // above the panel's middle
constexpr Vec2 kPillSize{168.0f, 54.0f};
constexpr float kPillFoot = 14.0f;

constexpr DailyFace kOwnedFace{Color::Hex(0x1f6a48), Color::Hex(0x123a2c), Color::Hex(0x5fdc7a)};
constexpr DailyFace kWatchFace{Color::Hex(0x4bb8ff), Color::Hex(0x2450c8), Color::Hex(0xd4eeff)};

GameObject* AddOwnedPanel(Engine& engine, GameObject& card) {
    GameObject& panel = AddDailyCard(engine, card, "Unlock", Alignment::Bottom, {0, kPanelFoot}, kPanelSize, kOwnedFace,
                                     kPanelRadius)
                            ->gameObject();
    AddClaimedTick(engine, panel, "Tick", Alignment::Left, {40, 0}, 68);
    AddShopLabel(engine, panel, "Owned", "UNLOCKED", Alignment::Left, {124, 0}, {220, 56},
                 {.fontSize = 36, .bold = true, .color = kShopGold, .outlineWidth = 2.0f, .outlineColor = kShopInk},
                 Alignment::Left);
    return &panel;
}

// Handles to the parts of the lock panel that BuildShopView passes on to the view or binds clicks
// to. They are plain pointers into the screen's object tree and own nothing.
struct LockPanel {
    GameObject* panel = nullptr;
    platform::Text* price = nullptr;
    std::array<GameObject*, ShopView::kPriceIconCount> icons{};
    DailyPill buy;
    DailyPill watch;
};

LockPanel AddLockPanel(Engine& engine, GameObject& card) {
    LockPanel lock;
    lock.panel = &AddDailyCard(engine, card, "Lock", Alignment::Bottom, {0, kPanelFoot}, kPanelSize, kDailyDimFace,
                               kPanelRadius)
                      ->gameObject();
    GameObject& panel = *lock.panel;
    AddPadlockIcon(engine, panel, "Padlock", Alignment::Left, {44, kPriceRowY}, 34);
    // The three icons share one spot, so showing two together would stack them. Their index is the
    // contract with ShopView::ICON_PRICE: 0 zeni, 1 diamond, 2 advert.
    const Vec2 iconAt{96, kPriceRowY};
    lock.icons[0] = AddZeniCoin(engine, panel, "IconZeni", Alignment::Left, iconAt, 40);
    lock.icons[1] = AddDiamondGem(engine, panel, "IconDiamond", Alignment::Left, iconAt, 40);
    lock.icons[2] = AddAdvertIcon(engine, panel, "IconAds", Alignment::Left, iconAt, 40);
    lock.price = AddShopLabel(engine, panel, "Txt_Lock", "", Alignment::Left, {150, kPriceRowY}, {200, 46},
                              {.fontSize = 34, .bold = true, .color = kShopGold, .outlineWidth = 2.0f,
                               .outlineColor = kShopInk},
                              Alignment::Left);
    // Half a pill plus 7 to either side of the middle puts 14 between the two pills. Their outer
    // edges lie at 175, inside the panel's half width of 186.
    lock.buy = AddDailyPill(engine, panel, "btn_buy", "BUY", Alignment::Bottom, {-kPillSize.x * 0.5f - 7, kPillFoot},
                            kPillSize, kDailyGoldFace, Color::Hex(0x3a1600), 28);
    lock.watch = AddDailyPill(engine, panel, "btn_Ads", "WATCH AD", Alignment::Bottom,
                              {kPillSize.x * 0.5f + 7, kPillFoot}, kPillSize, kWatchFace, Color::White(), 24);
    return lock;
}

}  // namespace

GameObject* BuildShopView(Engine& engine) {
    GameObject* screen = BuildMenuScreen(engine, "ShopView");
    platform::Text* title = AddTitleBar(engine, *screen, ShopView::kTitle);
    platform::Button* back = AddBackButton(engine, *screen);
    platform::Text* zeni = AddZeniChip(engine, *screen);
    platform::Text* count =
        AddTitleChip(engine, *screen, "CountCharacter", ShopChipIcon::Fighters, kChipInset, kCountChipWidth);

    const FighterStage stage =
        AddFighterStage(engine, *screen, "FighterStage", platform::Edge::Left, kStageWidth, "", kStageFooter);
    stage.spot->SetActive(false);
    GameObject& card = *stage.card;
    platform::Text* hp =
        AddStatChip(engine, card, "HP", "HP", Alignment::Bottom, {-kStatSpread, kStatFoot}, kStatSize);
    platform::Text* ki = AddStatChip(engine, card, "KI", "KI", Alignment::Bottom, {kStatSpread, kStatFoot}, kStatSize);
    GameObject* owned = AddOwnedPanel(engine, card);
    const LockPanel lock = AddLockPanel(engine, card);

    // The left inset makes room for a margin, the stage card and a second margin; the top inset
    // clears the title bar. Widening kStageWidth therefore narrows the grid by the same amount.
    const FighterGrid grid = AddFighterGrid(
        engine, *screen,
        {2.0f * kSelectMargin + kStageWidth, kTitleBarHeight + kSelectMargin, kSelectMargin, kSelectMargin}, "ROSTER",
        kGridFoot);

    auto* view = screen->AddComponent<ShopView>();
    view->fighterListContent = grid.content;
    // Stores the builder function itself; no roster item is created here.
    view->characterItem = BuildCharacterItem;
    view->Unlock = owned;
    view->Lock = lock.panel;
    view->Txt_Lock = lock.price;
    view->CountCharacter = count;
    view->Name_Ct = stage.name;
    view->HP = hp;
    view->KI = ki;
    view->P1Image = stage.figure;
    view->zenie = zeni;
    view->txt_bar = title;
    // Each slot is dereferenced, so AddLockPanel must fill as many icons as
    // ShopView::kPriceIconCount says; a slot left null would crash here.
    for (std::size_t i = 0; i < lock.icons.size(); ++i) {
        view->ICON_PRICE[i] = lock.icons[i];
        lock.icons[i]->SetActive(false);
    }
    view->btn_buy = &lock.buy.button->gameObject();
    view->btn_Ads = &lock.watch.button->gameObject();
    lock.panel->SetActive(false);
    BindClick(*back, *view, &ShopView::OnBack);
    BindClick(*lock.buy.button, *view, &ShopView::OnPrice);
    BindClick(*lock.watch.button, *view, &ShopView::OnWatchAds);
    return screen;
}

}  // namespace aura
