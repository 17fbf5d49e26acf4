#pragma once
// The booster offer before a fight started from the fighter selection screens: at most one booster of
// each kind (power, HP, KI, the order of every list below) may be put to use (BoosterChoice), then go
// starts the fight.
//
// Three stores per kind: the stock (key/value integers "boostPower", "boostHp", "boostKi", written at
// once), the count in use for the coming fight (the save record's boostPower, boostHp, boostKi: 0 or
// 1, saved after each use or return) and the active flag the fight reads (key/value "UPPOWER", "UPHP",
// "UPKI": 1 while the kind is in use). Using takes one from the stock; go spends the ones in use;
// back puts them into the stock again and switches their flags off.
//
// Lives on the pooled "BoosterDialog" object (BuildBoosterDialog). The dialog manager calls Setup on
// every showing; the prefab's buttons call BTNpower, BTNHP, BTNKI, OnNext and OnBack. The advert
// pacing counter numbershowAds lives in the pooled object, so it starts at 0 on every run of the game
// while the stored "KEYNUMBERADS" persists.
#include <array>

#include "core/engine_names.hpp"
#include "menus/booster_choice.hpp"
#include "platform/core/engine_statics.hpp"
#include "ui/base_dialog.hpp"

namespace aura {

class BoosterDialog : public BaseDialog {
public:
    static constexpr int kKindCount = BoosterChoice::kSlotCount;
    /// From this stored count on, a go may show an interstitial advert (one chance in three).
    static constexpr int kAdvertFrom = BoosterChoice::kAdvertThreshold + 1;

    /// The first dialog that started; empty again for every new engine.
    static inline platform::EngineStatic<Ref<BoosterDialog>> boosterDialog{Ref<BoosterDialog>()};

    // Set by the prefab.
    /// Interactable while that kind is in use (they glow then); they take no action.
    std::array<Ref<platform::Button>, kKindCount> IconBooter;
    /// Use or give back that kind.
    std::array<Ref<platform::Button>, kKindCount> Btn_Booter;
    /// The stocks, as decimal numbers.
    std::array<Ref<platform::Text>, kKindCount> QUANTILY;
    /// The use buttons' labels: "USE" or "USED".
    std::array<Ref<platform::Text>, kKindCount> TxTBtn;

    /// Cleared at set-up; nothing reads it.
    std::array<bool, kKindCount> mUsed{};
    /// Advert pacing; 0 when the dialog object is made.
    int numbershowAds = 0;
    /// The pending action of BTN_GetBooter: 0 to 2 use power, HP or KI; 3 to 5 give it back.
    int temp = 0;

    /// Nothing in use and every flag off; each use button open exactly when its stock is above 0 (and
    /// it stays so while the dialog is up, so a kind just used can be given back). Parameters are not used.
    void Setup(DialogParamsPtr dialogParams) override;

    /// The use buttons: click, then use the kind, or give it back when it is in use.
    void BTNpower();
    void BTNHP();
    void BTNKI();
    /// Applies `temp`: a use takes one from the stock, counts it in use, switches its flag on and lights
    /// its icon; a return does the opposite. Then the stocks and labels are rewritten and the record
    /// saved. A use with no stock or with that kind already in use, a return of a kind not in use, and an
    /// unknown code are logged and change nothing, so no stock ever drops below zero.
    void BTN_GetBooter();
    /// The go button: go sound, the match flow's booster flags cleared, the fight started
    /// (GameManager::OnPlay), the dialog hidden, then the advert pacing: "KEYNUMBERADS" becomes
    /// numbershowAds + 1 and numbershowAds grows by 2; from kAdvertFrom on, a draw of 1 from {0, 1, 2}
    /// with an interstitial ready shows it and restarts numbershowAds. The boosters in use stay spent.
    void OnNext();
    /// The back button: each kind in use goes back into its stock with its flag off, nothing stays in
    /// use (saved), click, and the dialog hides.
    void OnBack();

    /// The record's in-use counts back to 0 (not saved), then UpdateUI.
    void RESETBoost();
    void UpdateUI();
    /// Each use button open exactly when its stock is above 0.
    void CheckNumBooter();
    /// Each use label: "USE" when that kind is not in use, "USED" when it is.
    void StatusUseBooter();

protected:
    /// First start of the pooled object: takes the static slot if it is empty.
    void Start() override;

private:
    void UseOrReturn(BoosterSlot kind);
    BoosterChoice Choice();
};

}  // namespace aura
