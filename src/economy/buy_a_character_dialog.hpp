#pragma once
// The fighter offer, opened by the fighter selection screens when a locked fighter is tapped: the
// fighter's figure, name, HP and KI, and the ways to it — buy it for zeni, try it for one fight
// (fighters below CharacterItem::kTrialLimit, once per visit of the selection screen), or, where the
// layout offers it (setbtn 1), watch rewarded adverts until the advert fighter's count is reached.
//
// Lives on the pooled "BuyACharacterDialog" object (BuildBuyACharacterDialog). The dialog manager calls
// Setup on every showing; the prefab's buttons call OnPrice, OnTry, OnWatchAds and OnClose. The fighter
// offered is the stored "LOCK CHARACTER" the selection screen wrote before showing the dialog. The
// selection screens it reports to are ArcadeView::arcadeView and VersusView::versusView; without the
// one a call needs, that call is skipped. While the dialog object is active, every rewarded advert
// watched to the end reaches it, whoever asked for it. Main thread only.
#include <array>
#include <optional>

#include "core/engine_names.hpp"
#include "economy/shop_price_table.hpp"
#include "match/game_mode.hpp"
#include "platform/core/engine_statics.hpp"
#include "platform/system/advert_service.hpp"
#include "platform/ui/text.hpp"
#include "ui/base_dialog.hpp"

namespace aura {

class FightFigure;

class BuyACharacterDialog : public BaseDialog {
public:
    static constexpr int kPriceIconCount = 3;
    static constexpr const char* kSpendCoin = "Spend coin to unlock this character.";
    static constexpr const char* kWatchToTry = "Watch a short video ads to trial this character";
    static constexpr const char* kNotEnough = "You don't have enough resources to unlock!!";
    /// setbtn's value for "a finished advert counts towards the advert fighter"; any other value makes
    /// it start the trial.
    static constexpr int kAdvertsUnlock = 1;

    /// The first dialog set up while it lives; empty again for every new engine.
    static inline platform::EngineStatic<Ref<BuyACharacterDialog>> buyACharacterDialog{Ref<BuyACharacterDialog>()};

    // --- set by the prefab
    Ref<FightFigure> P1Image;
    Ref<platform::Text> txt_Name;
    /// The price, or the advert progress after an advert.
    Ref<platform::Text> txt_Price;
    Ref<platform::Text> HP;
    Ref<platform::Text> KI;
    /// One line on the way to the fighter.
    Ref<platform::Text> INFO_BUY;
    Ref<GameObject> btn_Try;
    Ref<GameObject> btn_buy;
    /// The watch-an-advert button; shown for advert fighters while setbtn is kAdvertsUnlock.
    Ref<GameObject> btn_Ads;
    std::array<Ref<GameObject>, kPriceIconCount> ICON_PRICE;
    /// What a finished rewarded advert does (see kAdvertsUnlock); no code writes it.
    int setbtn = kAdvertsUnlock;

    // --- state
    ShopPriceTable::BuyStrings buy_character;
    /// The fighter offered.
    int fIndex = 0;
    /// The selection screen's mode: ARCADE from the single choice, VERSUS from the two-fighter choice.
    /// Taken from FighterOfferParams when the screen hands them; otherwise it keeps its value.
    GameMode currentGameMode = GameMode::ARCADE;

    /// Shows fighter "LOCK CHARACTER": figure, name, statistics ("HP : 1200"), the price with the coin
    /// icon for a coin-priced fighter, and either the trial offer or the buy button.
    void Setup(DialogParamsPtr dialogParams) override;

    /// The buy button: click; a coin-priced fighter is bought at its price.
    void OnPrice();
    /// The trial: the selection screen of currentGameMode puts the fighter on trial, the try button
    /// goes, the dialog closes.
    void OnTry();
    /// Click, then this dialog hidden when it is the one on top; a close after it has gone plays the
    /// click only, so it can never hide a dialog beneath.
    void OnClose();
    /// The watch button: click; a rewarded advert plays when one is ready.
    void OnWatchAds();
    /// The dialog closes first; too little zeni leaves only the "not enough" message. Otherwise the
    /// price is charged (the unlock task advances, saved), the selection screen counts its balance down
    /// and selects the fighter, and the dialog closes again. A fighter already owned is not charged.
    void UnlocFighterZENIE(int fighterIndex, int PRICE);
    /// The advert count `num` against `PRICE`: reached, the fighter is unlocked free, becomes
    /// lastHeroChoose, the selection screen selects it and the dialog closes; short, the price line reads
    /// "Watch num/PRICE".
    void UnlocFighterADS(int fighterIndex, int PRICE, int num);
    /// FighterSelectView::update_coin / updatecharacter on the selection screen of the match flow's mode.
    void update_coin(int fighterIndex);
    void updatecharacter(int num);
    /// The first `num` price icons hidden.
    void hideicon_price(int num);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRewardedAdvert();
    /// The trial marker of the selection screen serving the match flow's mode; none without that screen.
    std::optional<int> TrialMarker() const;
    /// The visible foot buttons spread evenly along the foot.
    void ArrangeButtons();

    platform::AdvertService::ListenerId advertListener_ = 0;
    bool listening_ = false;
};

}  // namespace aura
