#pragma once
// Taking and giving back the boosters offered before a fight, as every booster screen does it (the
// story's opponent panel, the booster dialog of the fighter selection). Three slots, in the order
// power, HP, KI. Three stores per slot: the stock (key/value integers kStockKeys, written at once), the
// count taken for the coming fight (the save record's boostPower, boostHp, boostKi: 0 or 1) and the
// active flag the fight reads (kActiveKeys: 1 while taken). Taking moves one from the stock; giving
// back returns it and switches the flag off; starting the fight spends what is taken.
//
// A short-lived view on one screen's widgets: the screen owns the arrays and makes a BoosterChoice on
// the stack for each operation. Main thread only.
#include <array>
#include <string_view>

#include "core/engine_names.hpp"
#include "fighter/npc_damage.hpp"
#include "fighter/player_control.hpp"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace aura {

class GameSaveData;

/// The booster slots, in the order of every list below.
enum class BoosterSlot : int { Power = 0, Hp = 1, Ki = 2 };

class BoosterChoice {
public:
    static constexpr int kSlotCount = 3;
    /// Stocks (integer keys; a missing key reads as 0).
    static constexpr std::array<std::string_view, kSlotCount> kStockKeys{"boostPower", "boostHp", "boostKi"};
    /// Active flags of the next fight, exactly as the fighters read them: power by the computer
    /// fighter's damage rule, HP and KI by the player's fighter.
    static constexpr std::array<std::string_view, kSlotCount> kActiveKeys{
        kBoostPowerKey, PlayerControl::kBoostHpKey, PlayerControl::kBoostKiKey};
    static constexpr std::string_view kUseLabel = "USE";
    static constexpr std::string_view kUsedLabel = "USED";

    template <typename T>
    using Slots = std::array<Ref<T>, kSlotCount>;

    /// `use`: take or give back; `icons`: interactable while taken; `stocks`: the stocks as decimal
    /// numbers; `labels`: kUseLabel or kUsedLabel. All must outlive this object. Log lines start with `who`.
    BoosterChoice(Engine& engine, const Slots<platform::Button>& use, const Slots<platform::Button>& icons,
                  const Slots<platform::Text>& stocks, const Slots<platform::Text>& labels, std::string_view who);

    /// The taken counts of the save record back to 0 (not saved).
    static void ClearTaken();
    /// Every icon off and every active flag 0.
    void SwitchOff();
    /// CheckNumBooter, ShowStocks, StatusUseBooter.
    void UpdateUI();
    /// Each use button interactable exactly when its stock is above 0.
    void CheckNumBooter();
    void ShowStocks();
    /// Each label: kUseLabel when not taken, kUsedLabel when taken.
    void StatusUseBooter();
    /// The action a tap on `slot` stands for: the slot's index to take it, kSlotCount more to give it back.
    static int ActionFor(BoosterSlot slot);
    /// Applies `action`: taking moves one from the stock, counts it taken, switches its flag on and
    /// lights its icon; giving back does the opposite. Then the stocks and labels are rewritten and the
    /// record saved. Taking with no stock or one already taken, giving back one not taken, an action
    /// outside 0 to 5 and a missing save record are logged and change nothing, so no stock drops below 0.
    void Apply(int action);
    /// Every taken booster back into its stock, no longer taken, its flag and icon off; not saved.
    /// True when anything went back.
    bool HandBack();
    /// The fight button of a booster screen: go sound, the match flow's booster flags cleared, the fight
    /// started (GameManager::OnPlay), the dialog hidden; then the advert pacing: "KEYNUMBERADS" becomes
    /// `numbershowAds` + 1 and `numbershowAds` grows by 2; above kAdvertThreshold, a draw of 1 from
    /// {0, 1, 2} with an interstitial ready shows it and restarts `numbershowAds`.
    static void StartFight(Engine& engine, int& numbershowAds);

    /// Above this stored count a fight start may show an interstitial advert (one chance in three).
    static constexpr int kAdvertThreshold = 3;
    /// The taken count of `slot` in `record`.
    static int& TakenCount(GameSaveData& record, BoosterSlot slot);

private:
    void LightIcon(int slot, bool taken);

    Engine& engine_;
    const Slots<platform::Button>& use_;
    const Slots<platform::Button>& icons_;
    const Slots<platform::Text>& stocks_;
    const Slots<platform::Text>& labels_;
    std::string_view who_;
};

}  // namespace aura
