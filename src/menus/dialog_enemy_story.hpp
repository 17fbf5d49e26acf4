#pragma once
// The story's opponent panel: the booster choice before a story fight (BoosterChoice), and the fight
// button. The panel has three booster slots, in the order power, HP, KI. A booster taken here leaves
// its stock at once and is counted in the save record as taken for the next fight; its active flag
// ("UPPOWER", "UPHP", "UPKI") is what the fight applies. Opening the panel clears the taken counts and the flags
// without giving anything back; closing it (HandBackBoosters) gives the taken ones back; starting the
// fight spends them.
//
// A component of the opponent panel inside the story map, built by BuildDialogEnemyStory. The panel
// object lives as long as the map, so `numbershowAds` counts the fights started from it since the
// scene was built.
#include <array>
#include <string_view>

#include "core/engine_names.hpp"
#include "menus/booster_choice.hpp"

namespace aura {

class DialogEnemyStory : public Component {
public:
    static constexpr int kSlotCount = BoosterChoice::kSlotCount;
    static constexpr const auto& kStockKeys = BoosterChoice::kStockKeys;
    static constexpr const auto& kActiveKeys = BoosterChoice::kActiveKeys;
    /// Fight starts counted for advert pacing, shared with the fight and the booster dialog.
    static constexpr std::string_view kAdvertCountKey = "KEYNUMBERADS";
    static constexpr int kAdvertThreshold = BoosterChoice::kAdvertThreshold;
    static constexpr std::string_view kUseLabel = BoosterChoice::kUseLabel;
    static constexpr std::string_view kUsedLabel = BoosterChoice::kUsedLabel;

    /// Take or return the slot's booster.
    std::array<Ref<platform::Button>, kSlotCount> Btn_Booter;
    /// Interactable while that slot's booster is taken.
    std::array<Ref<platform::Button>, kSlotCount> IconBooter;
    /// The stocks, as decimal numbers.
    std::array<Ref<platform::Text>, kSlotCount> QUANTILY;
    /// kUseLabel or kUsedLabel.
    std::array<Ref<platform::Text>, kSlotCount> TxTBtn;
    /// Cleared whenever the panel opens; nothing reads it.
    std::array<bool, kSlotCount> mUsed{};
    /// Advert pacing: starts at 0 with the panel object.
    int numbershowAds = 0;
    /// The pending action of BTN_GetBooter: 0 to 2 take the power, HP or KI booster; 3 to 5 return it.
    int temp = 0;

    /// The slot buttons: take the booster, or return it when it is taken.
    void BTNpower();
    void BTNHP();
    void BTNKI();
    /// The fight button: BoosterChoice::StartFight.
    void OnNext();
    /// The taken counts of the save record back to 0 (not saved), then UpdateUI.
    void RESETBoost();
    void UpdateUI();
    /// Each slot button is interactable exactly when its stock is above 0.
    void CheckNumBooter();
    /// Each slot's label: kUseLabel when not taken, kUsedLabel when taken.
    void StatusUseBooter();
    /// BoosterChoice::Apply(temp). The slot buttons keep the interactable state the panel opened with,
    /// so a booster just taken can be given back.
    void BTN_GetBooter();
    /// The close button's half of the work (StoryList::CloseDialog): every taken booster goes back to
    /// its stock and is no longer taken or active, and the record is saved.
    void HandBackBoosters();

    static int& TakenCount(GameSaveData& record, BoosterSlot slot) { return BoosterChoice::TakenCount(record, slot); }

protected:
    /// Opening the panel: taken counts and active flags cleared, stocks shown, icons off.
    void OnEnable() override;

private:
    /// Plays the click and runs BTN_GetBooter with `temp` = the slot's take or return action.
    void TakeOrReturn(BoosterSlot slot);
    BoosterChoice Choice();
};

}  // namespace aura
