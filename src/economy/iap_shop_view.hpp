#pragma once
// The exchange shop (view index IAPShopView, title "SHOP"): diamonds turned into zeni, and fight
// boosters bought with zeni, on two tabbed lists. The booster stocks are the key/value integers
// "boostPower", "boostHp" and "boostKi" (a missing key reads as 0), the order of every list below.
//
// Prices: a booster costs kBoosterPrice zeni; the small exchange pays 100 zeni for 40 diamonds, the
// large one 600 for 200. No purchase ever takes a balance below zero: the booster buttons are shut
// while the balance is short, and each purchase checks again before it charges.
//
// Lives on the pooled "IAPShopView" object (BuildIAPShopView), whose header carries the ShopController.
// The ViewManager calls the View operations; the prefab's buttons call ShowListIAP, BuyBooter,
// OnBuyZeni0, OnBuyZenie1 and OnBack. Main thread only.
#include <array>
#include <vector>

#include "core/engine_names.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "ui/view.hpp"

namespace aura {

class IAPShopView : public View {
public:
    static constexpr const char* kTitle = "SHOP";
    static constexpr const char* kNotEnough = "You don't have enough resources to buy!!";
    static constexpr int kBoosterCount = 3;
    static constexpr int kBoosterPrice = 20;
    /// The two exchanges: diamonds paid, zeni received.
    static constexpr int kSmallDiamonds = 40;
    static constexpr int kSmallZeni = 100;
    static constexpr int kLargeDiamonds = 200;
    static constexpr int kLargeZeni = 600;
    /// ShowListIAP's lists.
    static constexpr int kExchangeList = 0;
    static constexpr int kBoosterList = 1;

    // --- set by the prefab
    /// Buttons put away at every set-up.
    std::vector<Ref<platform::Button>> hide_btn;
    Ref<platform::Text> txt_bar;
    /// Tab markers, shown while their list is.
    Ref<GameObject> Btn_ListShop;
    Ref<GameObject> Btn_ListBooter;
    Ref<GameObject> ListShop;
    Ref<GameObject> ListBooter;
    /// The stocks, as decimal numbers.
    std::array<Ref<platform::Text>, kBoosterCount> txtBooter;
    /// The booster buy buttons.
    std::vector<Ref<platform::Button>> BTNinBooter;
    /// The diamond balance in the header.
    Ref<platform::Text> txtDiamond;

    /// Title, Refresh, then every hide_btn button deactivated.
    void Setup(ViewParamsPtr viewParams) override;
    /// The overlay lifted, then Refresh.
    void WalkedIn() override;
    /// Both balances in the header, the booster buttons opened or shut, the stocks rewritten.
    void Refresh() override;

    /// kBoosterList: the booster list with its buttons and stocks brought up to date; kExchangeList: the
    /// exchange list. Click for either; any other value does nothing.
    void ShowListIAP(int NUM);
    /// Each booster button interactable exactly when the zeni balance covers a booster; all of them when
    /// there is no save record to read the balance from.
    void CheckCoin();
    void ChecktxtBooter();
    /// Booster `num` (0 power, 1 HP, 2 KI): click, one more in stock, kBoosterPrice zeni spent, the
    /// header retyped and the list redrawn. A balance short of the price (a tap that slipped past a
    /// button being shut) or an unknown `num` changes nothing.
    void BuyBooter(int num);
    /// The two exchanges (click first).
    void OnBuyZeni0();
    void OnBuyZenie1();
    /// Too few diamonds: the "not enough" message and nothing else. Otherwise the diamonds are spent,
    /// the zeni paid (both saved), the view refreshed and BuyZeniDialog shows what was received.
    void OnBuyZeniResult(int diamondPrice, int zenieReward);
    /// Nothing: there is no advert-free purchase in this game.
    void OnBuyAds();
    /// Back sound. Opened from the story map ("LEVELSTORY" 1): the map is put back up and the empty
    /// view switched to. Otherwise the previous view behind the overlay.
    void OnBack();

protected:
    /// The exchange list, then the booster buttons and stocks.
    void OnEnable() override;

private:
    void ShowList(bool boosters);
};

}  // namespace aura
