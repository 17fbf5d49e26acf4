#pragma once
// The fighter shop (view index ShopView, title "HEROES"), reached from the main menu: the roster as a
// grid of fighter tiles, the highlighted fighter's figure, name, HP and KI, and one of two detail
// panels under them — Unlock for a fighter the player owns, Lock for one still to buy, with its zeni
// price and, for the six advert fighters, a button that plays a rewarded advert towards unlocking it.
//
// Tile position i stands for fighter i of the fighter table; tiles are made for the records up to the
// first COMMING_SOON one. A choice of an owned fighter becomes the save record's lastHeroChoose (stored
// with the record's next save); a locked one never does.
//
// Lives on the pooled "ShopView" object (BuildShopView). The ViewManager calls the View operations; the
// prefab's buttons call OnPrice, OnWatchAds and OnBack; the main menu calls checkhideitem through
// shopView right after switching here. While the view object is active, every rewarded advert watched
// to the end, whoever asked for it, counts towards the advert fighter on the lock panel (fIndex).
// Main thread only.
#include <array>
#include <vector>

#include "core/engine_names.hpp"
#include "economy/shop_price_table.hpp"
#include "menus/fighter_tile_grid.hpp"
#include "platform/core/engine_statics.hpp"
#include "platform/resource/resources.hpp"
#include "platform/system/advert_service.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "ui/view.hpp"

namespace aura {

class CharacterItem;
class ShopItem;
class FightFigure;

class ShopView : public View {
public:
    static constexpr const char* kTitle = "HEROES";
    static constexpr const char* kNotEnough = "You don't have enough resources to unlock!!";
    /// The price icons; the first is the coin.
    static constexpr int kPriceIconCount = 3;
    static constexpr float kTileScale = FighterTileGrid::kTileScale;
    static constexpr float kTileGap = FighterTileGrid::kTileGap;
    /// The balance text falls by kCountDownStep every kCountDownSeconds after a purchase.
    static constexpr int kCountDownStep = 20;
    static constexpr float kCountDownSeconds = 0.02f;

    /// The first shop that was set up; empty again for every new engine.
    static inline platform::EngineStatic<Ref<ShopView>> shopView{Ref<ShopView>()};

    // --- set by the prefab
    /// Parent of the tiles; a child of the scroll view's viewport.
    Ref<platform::RectTransform> fighterListContent;
    /// Builds one tile (BuildCharacterItem).
    platform::PrefabFactory characterItem;
    /// The detail panels: an owned fighter, a fighter still to buy.
    Ref<GameObject> Unlock;
    Ref<GameObject> Lock;
    /// The lock panel's price, or the advert progress after an advert.
    Ref<platform::Text> Txt_Lock;
    /// "12 / 37": owned fighters of all records.
    Ref<platform::Text> CountCharacter;
    Ref<platform::Text> Name_Ct;
    Ref<platform::Text> HP;
    Ref<platform::Text> KI;
    Ref<FightFigure> P1Image;
    /// The zeni balance.
    Ref<platform::Text> zenie;
    /// The title.
    Ref<platform::Text> txt_bar;
    std::array<Ref<GameObject>, kPriceIconCount> ICON_PRICE;
    /// The lock panel's buy and watch-an-advert buttons; the watch button shows for advert fighters only.
    Ref<GameObject> btn_buy;
    Ref<GameObject> btn_Ads;
    /// Template of a shop card and the cards a layout made with it; this view never makes any.
    platform::PrefabFactory shopItem;
    std::vector<Ref<ShopItem>> shopItemList;

    // --- state
    /// The tiles, made on the first set-up of the view object; position i is fighter i.
    std::vector<Ref<CharacterItem>> fighterList;
    /// The highlighted tile.
    int currentIndex = 0;
    ShopPriceTable::BuyStrings buy_character;
    /// Owned fighters counted by the last CheckUnlockData.
    int CTUnlock = 0;
    /// Records in the fighter table.
    int count_Ct = 0;
    /// True while an owned fighter is selected: only then does a choice write lastHeroChoose.
    bool choose = true;
    /// The fighter on the lock panel.
    int fIndex = 0;
    /// The balance before the last coin unlock, where the count-down starts.
    int temp_coin = 0;

    /// Static slot, balance and title, the tiles (made once), the unlocks, the price table, the owned
    /// count, the match flow's player chosen with its statistics; the Unlock panel shown.
    void Setup(ViewParamsPtr viewParams) override;
    /// Refresh(); true.
    bool PreWalkIn() override;
    /// ResetData(), then the view-loading overlay is lifted.
    void WalkedIn() override;
    /// The cards: each shows its fighter's price and whether it is owned. Nothing without cards.
    void Refresh() override;

    /// The match flow's stage back to 0; lastHeroChoose chosen and described.
    void ResetData();
    /// Makes the tiles when there are none yet, then lays them out for the viewport's width; the
    /// Unlock panel shown.
    void InitFighterList();
    /// Redraws every tile from the unlock list, rebinds its tap and counts the owned ones. A
    /// lastHeroChoose naming a locked fighter or no tile falls back to fighter 0.
    void CheckUnlockData();
    /// Fighter `chooseIndex` becomes the match flow's player, its figure worn, its tile highlighted, and
    /// lastHeroChoose while `choose`. A position without a tile is logged and ignored.
    void OnChooseFighter(int chooseIndex);
    /// The buy button: click; a coin-priced fighter on the lock panel is bought at its price. One
    /// already owned is logged and not charged again.
    void OnPrice();
    /// Too little zeni: the "not enough" message and nothing else. Otherwise the price is charged, the
    /// fighter unlocked (the unlock task advances, saved), the balance counts down from temp_coin, and
    /// the fighter is selected on the Unlock panel.
    void UnlocFighterZENIE(int fighterIndex, int PRICE);
    /// The advert count `num` of `fighterIndex` against its threshold `PRICE`: reached, the fighter is
    /// unlocked (no charge) and selected; short, the lock panel reads "Watch num/PRICE".
    void UnlocFighterADS(int fighterIndex, int PRICE, int num);
    /// The watch button: click; a rewarded advert plays when one is ready, else nothing happens.
    void OnWatchAds();
    /// Every lock marker of tile `num` cleared; nothing for a position without a tile.
    void checkhideitem(int num);
    /// The first `num` price icons hidden.
    void hideicon_price(int num);
    /// The count-down after a purchase: zenie falls by kCountDownStep every kCountDownSeconds from
    /// `num1` and ends on the balance. Start it with StartCoroutine.
    Routine AnimationXCoin(int num1);
    /// A card's unlock: by the fighter table's own price, charging zeni or diamonds when the balance
    /// covers it, or free for an advert kind once the lifetime advert count reaches it; otherwise the
    /// "not enough" message. After an unlock the balance is shown and the fighter's cards marked owned.
    void UnlocFighter(int fighterIndex);
    /// The back button: back sound, then the main menu behind the overlay with the history cleared.
    void OnBack();

protected:
    /// The first start also chooses and describes the match flow's player.
    void Start() override;
    /// Listens for finished rewarded adverts while active.
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUnlockedTile(int fighter);
    void OnLockedTile(int fighter);
    void OnRewardedAdvert();
    /// Name_Ct, HP and KI of the match flow's player.
    void DescribePlayer();
    /// After an unlock: the fighter selected on the Unlock panel, the tiles and the owned count redrawn.
    void TakeUnlocked(int fighter);
    void ShowPanels(bool owned);
    void ShowOwnedCount();
    CharacterItem* Tile(int index) const { return FighterTileGrid::Tile(fighterList, index); }
    int TileCount() const { return static_cast<int>(fighterList.size()); }

    platform::AdvertService::ListenerId advertListener_ = 0;
    bool listening_ = false;
    RoutineHandle countDown_;
};

}  // namespace aura
