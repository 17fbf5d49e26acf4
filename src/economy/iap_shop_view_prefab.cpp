/*
 * Builds the exchange shop's object tree and wires it to the code that runs it. The title bar
 * comes first, then two tabs and two card lists that occupy the same area, of which one is shown
 * at a time. The helpers make a tab or card and hand back the labels, buttons and markers needed
 * later; BuildIAPShopView stores those in the IAPShopView's fields and binds the clicks. Prices
 * and amounts on the cards come from constants of IAPShopView and ShopController. The two
 * components must exist before the clicks are bound, since the handlers refer to them.
 */
#include "economy/iap_shop_view_prefab.hpp"

#include <array>
#include <string>

#include "economy/daily_screen_look.hpp"
#include "economy/iap_shop_view.hpp"
#include "economy/shop_controller.hpp"
#include "economy/shop_screen_look.hpp"
#include "menus/dialog_enemy_story.hpp"
#include "menus/menu_screen_look.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace aura {
namespace {

using platform::Alignment;

constexpr float kDiamondChipInset = 26.0f + 236.0f + 14.0f;  // left of the zeni chip
constexpr float kDiamondChipWidth = 190.0f;

// --- the tabs, under the title bar
constexpr float kTabTop = kTitleBarHeight + 18.0f;
constexpr Vec2 kTabSize{260.0f, 60.0f};
// Half the distance between the tab centres: they stand 284 apart, and with 260 wide tabs that
// leaves a gap of 24.
constexpr float kTabSpread = 142.0f;
constexpr DailyFace kTabFace{Color::Hex(0x3b3578), Color::Hex(0x17143a), Color::Hex(0x6d64c2)};
constexpr Color kMarkerRim = Color::Hex(0xffd45c);
constexpr Color kMarkerGlow = Color::Hex(0xffb14a, 0.55f);

// --- the lists: three cards in a row below the tabs
constexpr float kListTop = kTabTop + kTabSize.y + 22.0f;
constexpr Vec2 kCardSize{300.0f, 460.0f};
// Distance from one card's centre to the next: 330 less the 300 card width leaves 30 between
// cards, and the row of three is 960 wide.
constexpr float kCardSpread = 330.0f;
constexpr float kCardRadius = 24.0f;
constexpr Vec2 kPillSize{232.0f, 62.0f};
constexpr float kPillFoot = 24.0f;
constexpr float kRowIcon = 78.0f;
// These row centres share the 460 high card with the header and the pill. With 78 high icons the
// pay row covers -79 to -157 and the get row -243 to -321; the 34 high arrow fits between them at
// -183 to -217, 26 clear of each. The pill's top edge is at -374, so moving a row or enlarging
// kRowIcon has to respect these gaps.
constexpr float kPayY = -118.0f;
constexpr float kArrowY = -200.0f;
constexpr float kGetY = -282.0f;
constexpr DailyFace kWatchFace{Color::Hex(0x4bb8ff), Color::Hex(0x2450c8), Color::Hex(0xd4eeff)};

struct Tab {
    platform::Button* button = nullptr;
    GameObject* marker = nullptr;
};

Tab AddTab(Engine& engine, GameObject& screen, const std::string& name, const std::string& label, float x) {
    const DailyPill pill = AddDailyPill(engine, screen, name, label, Alignment::Top, {x, -kTabTop}, kTabSize, kTabFace,
                                        Color::White(), 28);
    platform::RectTransform* rect = UiNode(engine, "Marker", &pill.face->gameObject());
    // Negative insets push the marker 4 units past the pill on each side, so the ring surrounds
    // the 260 by 60 tab at 268 by 68. The corner radius below is 30 + 4 = 34, half the new height,
    // which keeps the ends round and the ring parallel to the pill.
    rect->StretchToParent({-4, -4, -4, -4});
    auto* marker = rect->gameObject().AddComponent<platform::Image>();
    // Only the ring shows: a clear body keeps the border, which follows the colour.
    marker->gradient = true;
    marker->gradientTop = Color::White().WithAlpha(0.0f);
    marker->gradientBottom = Color::White().WithAlpha(0.0f);
    marker->cornerRadius = kTabSize.y * 0.5f + 4.0f;
    marker->borderWidth = 3.5f;
    marker->borderColor = kMarkerRim;
    marker->shadow = true;
    marker->shadowColor = kMarkerGlow;
    marker->shadowOffset = {0, 0};
    marker->shadowSoftness = 16.0f;
    // The marker covers the tab's button, so it must not catch the tap meant for it.
    marker->raycastTarget = false;
    return {pill.button, &rect->gameObject()};
}

GameObject& AddList(Engine& engine, GameObject& screen, const std::string& name) {
    platform::RectTransform* list = UiNode(engine, name, &screen);
    // Both lists fill the screen from kListTop down and so overlie each other; the view must keep
    // one hidden.
    list->StretchToParent({0, kListTop, 0, 0});
    return list->gameObject();
}

GameObject& AddOfferCard(Engine& engine, GameObject& list, const std::string& name, int slot) {
    return AddDailyCard(engine, list, name, Alignment::Top,
                        {static_cast<float>(slot - 1) * kCardSpread, 0.0f}, kCardSize, kDailyDimFace,
                        kCardRadius)
        ->gameObject();
}

/// Puts `object`'s centre `centre` below its parent's top middle (y up, so negative is down).
void CentreAt(GameObject& object, Vec2 centre) {
    auto* rect = object.GetComponent<platform::RectTransform>();
    // The anchored position places the pivot, so the pivot moves to the middle first. The anchors
    // are left alone, which is why callers create the object with Alignment::Top.
    rect->pivot = {0.5f, 0.5f};
    rect->SetAnchoredPosition(centre);
}

void AddHeader(Engine& engine, GameObject& card, const std::string& text) {
    AddShopLabel(engine, card, "Header", text, Alignment::Top, {0, -22}, {kCardSize.x - 40, 32},
                 {.fontSize = 22, .bold = true, .color = kShopDimText});
}

/// An icon and its amount side by side, centred on row `y`.
void AddAmountRow(Engine& engine, GameObject& card, GameObject& icon, const std::string& name,
                  const std::string& amount, float y, Color color) {
    // The icon's centre is 62 left of the middle, so at 78 wide it ends at -23; the 150 wide label
    // centred at 50 starts at -25, and left alignment puts the amount right beside the icon
    // whatever its number of digits.
    CentreAt(icon, {-62, y});
    platform::Text* label = AddShopLabel(engine, card, name, amount, Alignment::Top, {0, 0}, {150, 54},
                                         {.fontSize = 42, .bold = true, .color = color, .outlineWidth = 2.5f,
                                          .outlineColor = kShopInk},
                                         Alignment::Left);
    CentreAt(label->gameObject(), {50, y});
}

/// A down arrow between what is paid and what is received.
void AddArrow(Engine& engine, GameObject& card) {
    platform::Text* arrow = AddShopLabel(engine, card, "Arrow", "\u25BC", Alignment::Top, {0, 0}, {60, 34},
                                         {.fontSize = 28, .bold = true, .color = kShopDimText});
    CentreAt(arrow->gameObject(), {0, kArrowY});
}

// The amounts are display text here; the click handlers charge by themselves, so the caller passes
// the same IAPShopView constants that OnBuyZeni0 and OnBuyZenie1 use.
platform::Button* AddExchangeCard(Engine& engine, GameObject& list, const std::string& name, int slot, int diamonds,
                                  int zeni) {
    GameObject& card = AddOfferCard(engine, list, name, slot);
    AddHeader(engine, card, "EXCHANGE");
    AddAmountRow(engine, card, *AddDiamondGem(engine, card, "Gem", Alignment::Top, {0, 0}, kRowIcon), "Pay",
                 "x" + std::to_string(diamonds), kPayY, Color::Hex(0x9fe8ff));
    AddArrow(engine, card);
    AddAmountRow(engine, card, *AddZeniCoin(engine, card, "Coin", Alignment::Top, {0, 0}, kRowIcon), "Get",
                 "x" + std::to_string(zeni), kGetY, kShopGold);
    return AddDailyPill(engine, card, "BuyButton", "EXCHANGE", Alignment::Bottom, {0, kPillFoot}, kPillSize,
                        kDailyGoldFace, Color::Hex(0x3a1600), 28)
        .button;
}

platform::Button* AddAdvertCard(Engine& engine, GameObject& list) {
    GameObject& card = AddOfferCard(engine, list, "AdvertCard", 2);
    AddHeader(engine, card, "FREE ZENI");
    CentreAt(*AddAdvertIcon(engine, card, "Advert", Alignment::Top, {0, 0}, 96), {0, kPayY});
    AddArrow(engine, card);
    AddAmountRow(engine, card, *AddZeniCoin(engine, card, "Coin", Alignment::Top, {0, 0}, kRowIcon), "Get",
                 "x" + std::to_string(ShopController::kAdvertReward), kGetY, kShopGold);
    return AddDailyPill(engine, card, "WatchButton", "WATCH AD", Alignment::Bottom, {0, kPillFoot}, kPillSize,
                        kWatchFace, Color::White(), 28)
        .button;
}

struct BoosterCard {
    platform::Text* stock = nullptr;
    platform::Button* buy = nullptr;
};

// `kind` serves as card slot, BoosterSlot value and index of both name tables, and the caller also
// uses it for the view's arrays and BuyBooter. Reordering one of them alone would sell a different
// booster from the one on the card.
BoosterCard AddBoosterCard(Engine& engine, GameObject& list, int kind) {
    static constexpr std::array<const char*, IAPShopView::kBoosterCount> kNames{"POWER", "HP", "KI"};
    static constexpr std::array<const char*, IAPShopView::kBoosterCount> kCards{"PowerCard", "HpCard", "KiCard"};
    const auto at = static_cast<std::size_t>(kind);
    GameObject& card = AddOfferCard(engine, list, kCards[at], kind);
    AddBoosterEmblem(engine, card, "Emblem", static_cast<BoosterSlot>(kind), Alignment::Top, {0, -44}, 132);
    AddShopLabel(engine, card, "Name", kNames[at], Alignment::Top, {0, -192}, {kCardSize.x - 40, 48},
                 {.fontSize = 36, .bold = true, .color = kShopGold, .outlineWidth = 2.0f, .outlineColor = kShopInk});
    platform::Text* stock = AddStatChip(engine, card, "Owned", "OWNED", Alignment::Top, {0, -262}, {210, 46});
    const DailyPill buy = AddDailyPill(engine, card, "BuyButton", "", Alignment::Bottom, {0, kPillFoot}, kPillSize,
                                       kDailyGoldFace, Color::Hex(0x3a1600), 30);
    // The price on the button: a coin and the amount.
    AddZeniCoin(engine, buy.face->gameObject(), "Coin", Alignment::Center, {-34, 0}, 38);
    buy.label->text = std::to_string(IAPShopView::kBoosterPrice);
    // The pill's label is moved off centre to make room for the coin: the 38 wide coin ends at -15
    // and the 80 wide label starts at -14.
    buy.label->rectTransform()->AnchorAt(Alignment::Center, {26, 0}, {80, 44});
    return {stock, buy.button};
}

}  // namespace

GameObject* BuildIAPShopView(Engine& engine) {
    GameObject* screen = BuildMenuScreen(engine, "IAPShopView");
    platform::Text* title = AddTitleBar(engine, *screen, IAPShopView::kTitle);
    platform::Button* back = AddBackButton(engine, *screen);
    platform::Text* zeni = AddZeniChip(engine, *screen);
    platform::Text* diamonds =
        AddTitleChip(engine, *screen, "DiamondChip", ShopChipIcon::Diamond, kDiamondChipInset, kDiamondChipWidth);

    const Tab exchangeTab = AddTab(engine, *screen, "TabExchange", "EXCHANGE", -kTabSpread);
    const Tab boosterTab = AddTab(engine, *screen, "TabBoosters", "BOOSTERS", kTabSpread);

    GameObject& exchanges = AddList(engine, *screen, "ListShop");
    platform::Button* small = AddExchangeCard(engine, exchanges, "SmallExchange", 0, IAPShopView::kSmallDiamonds,
                                              IAPShopView::kSmallZeni);
    platform::Button* large = AddExchangeCard(engine, exchanges, "LargeExchange", 1, IAPShopView::kLargeDiamonds,
                                              IAPShopView::kLargeZeni);
    platform::Button* watch = AddAdvertCard(engine, exchanges);

    GameObject& boosters = AddList(engine, *screen, "ListBooter");
    std::array<BoosterCard, IAPShopView::kBoosterCount> cards;
    for (int kind = 0; kind < IAPShopView::kBoosterCount; ++kind) {
        cards[static_cast<std::size_t>(kind)] = AddBoosterCard(engine, boosters, kind);
    }

    // The header keeps the balance; it lives on the zeni chip so it comes and goes with the screen.
    auto* header = zeni->gameObject().AddComponent<ShopController>();
    header->zenie = zeni;

    auto* view = screen->AddComponent<IAPShopView>();
    view->txt_bar = title;
    view->txtDiamond = diamonds;
    view->Btn_ListShop = exchangeTab.marker;
    view->Btn_ListBooter = boosterTab.marker;
    view->ListShop = &exchanges;
    view->ListBooter = &boosters;
    // Stock label and buy button go in under the same index, so entry i of either belongs to
    // booster i, as ChecktxtBooter assumes.
    for (std::size_t i = 0; i < cards.size(); ++i) {
        view->txtBooter[i] = cards[i].stock;
        view->BTNinBooter.emplace_back(cards[i].buy);
    }
    // A screen object's first showing sees its components enabled while it was being built, so the
    // first list is set here; every later showing starts on it through OnEnable.
    boosterTab.marker->SetActive(false);
    boosters.SetActive(false);
    BindClick(*back, *view, &IAPShopView::OnBack);
    BindClick(*small, *view, &IAPShopView::OnBuyZeni0);
    BindClick(*large, *view, &IAPShopView::OnBuyZenie1);
    BindClick(*watch, *header, &ShopController::pluscoin30);
    // The Ref is checked at click time, so a tap after the view is gone does nothing instead of
    // using a dead pointer.
    exchangeTab.button->onClick.AddListener([self = Ref<IAPShopView>(view)] {
        if (IAPShopView* live = self.Get()) live->ShowListIAP(IAPShopView::kExchangeList);
    });
    boosterTab.button->onClick.AddListener([self = Ref<IAPShopView>(view)] {
        if (IAPShopView* live = self.Get()) live->ShowListIAP(IAPShopView::kBoosterList);
    });
    for (int kind = 0; kind < IAPShopView::kBoosterCount; ++kind) {
        // `kind` is captured by value because the loop is long over by the time the button is
        // tapped.
        cards[static_cast<std::size_t>(kind)].buy->onClick.AddListener([self = Ref<IAPShopView>(view), kind] {
            if (IAPShopView* live = self.Get()) live->BuyBooter(kind);
        });
    }
    return screen;
}

}  // namespace aura
