#pragma once
// The lucky spin (view index CasinoView, title "LUCKY SPIN"): a prize wheel of eight slots. A spin
// is free once every GameConfig::CASINO_TIME_COOLDOWN seconds of the engine clock (the save record's
// lastFreeCasino, which the main menu's marker reads too); meanwhile it costs kZeniSpinPrice zeni, or
// SpinPrice diamonds, or a rewarded advert. The slot is drawn first (a weighted draw through the
// engine's seeded random source); the wheel then turns for CasinoWheel::kSpinSeconds along a randomly
// drawn decelerating curve and stops inside the drawn slot, and the prize is paid half a second later.
// Zeni and diamond prizes may be doubled by a rewarded advert while fewer than
// GameConfig::MAX_VIEW_ADS_REWARD adverts were watched today. The fighter slot wins the prize fighter
// (6, 15, 29 in turn, passing over any the player already owns); once all three are owned it pays
// CasinoRewardTable::kAllWonDiamonds diamonds instead, so no fighter is ever unlocked twice.
//
// No spin ever takes a balance below zero: each spin checks its price before it charges, and the
// buttons of a spin the player cannot afford are shut. A spin's prize is always paid, also when the
// screen is left while the wheel still turns (it is paid as the screen goes).
//
// Stored: the record's lastFreeCasino, the integer "CASINOCHARACTERS" (the fighter last won here),
// "FIGHTER_0" (the fighter-unlock task counted once), the booster stocks "boostPower", "boostHp",
// "boostKi", and the task counters "QUESTS_3" and "QUESTS_4".
//
// Lives on the pooled "CasinoView" object (BuildCasinoView). The ViewManager calls the View
// operations; the prefab's buttons call FreeSpin, BuySpin, AdsSpin and OnBack. Main thread only.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine_names.hpp"
#include "economy/casino_balance_counter.hpp"
#include "economy/casino_reward_table.hpp"
#include "platform/core/engine_statics.hpp"
#include "platform/system/advert_service.hpp"
#include "platform/tween/tween_handle.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "ui/view.hpp"

namespace aura {

class CasinoView : public View {
public:
    using CasinoRewardConfig = aura::CasinoRewardConfig;
    /// How a spin was paid for; RequestSpin does the same for each.
    enum class SpinType { FreeSpin = 0, DiamondSpin = 1, VideoSpin = 2, ZenniSpin = 3 };
    /// What a finished rewarded advert was asked for (indexads).
    static constexpr int kAdvertNone = 0;
    static constexpr int kAdvertSpin = 1;
    static constexpr int kAdvertDouble = 2;

    static constexpr const char* kTitle = "LUCKY SPIN";
    static constexpr const char* kFreeLabel = "FREE SPIN";
    static constexpr const char* kCooldownPrefix = "Free on ";
    static constexpr const char* kNotEnough = "You don't have enough resources to spin!!";
    static constexpr const char* kNoAdverts = "Ads not available! Please come back later!";
    static constexpr const char* kDoubleOption = "X2 Claim";
    static constexpr const char* kClaim = "Claim";
    static constexpr const char* kPrizeTitle = "PRIZE FIGHTER";
    static constexpr const char* kAllWonTitle = "ALL FIGHTERS WON";
    /// Diamonds per diamond spin.
    static constexpr int SpinPrice = 10;
    /// Zeni per spin while the free spin cools down.
    static constexpr int kZeniSpinPrice = 30;
    static constexpr std::string_view kCharactersKey = "CASINOCHARACTERS";
    static constexpr std::string_view kFighterQuestKey = "FIGHTER_0";
    /// The spin and fighter-unlock task counters advance while at most this.
    static constexpr int kQuestLimit = 4;
    static constexpr float kRewardDelaySeconds = 0.5f;

    /// The first view enabled while it lives; empty again for every new engine.
    static inline platform::EngineStatic<Ref<CasinoView>> casinoView{Ref<CasinoView>()};
    /// The wheel's slots in wheel order, shared by every instance: built by the first view enabled
    /// (with its ArrSpin), kept for the run, rebuilt after a fighter or booster prize. Empty: not built.
    static inline platform::EngineStatic<std::vector<CasinoRewardConfig>> sConfigReward{
        std::vector<CasinoRewardConfig>()};

    // --- set by the prefab
    /// The weights of the eight slots, adding up to 100.
    std::array<int, CasinoRewardTable::kSlotCount> ArrSpin{};
    /// The slots' artwork on the wheel, slot i at 45 * i degrees clockwise from the pointer.
    std::array<Ref<GameObject>, CasinoRewardTable::kSlotCount> RewardImageSprites;
    /// The slots' labels, upright on the wheel.
    std::array<Ref<platform::Text>, CasinoRewardTable::kSlotCount> RewardTexts;
    /// The turning part of the wheel.
    Ref<GameObject> RotateObject;
    Ref<platform::Text> txt_bar;
    /// The balances in the title bar, and the count that animates the zeni.
    Ref<platform::Text> zenie;
    Ref<platform::Text> diamondText;
    Ref<CasinoBalanceCounter> zeniCounter;
    /// The free or zeni spin, the diamond spin and the advert spin.
    Ref<platform::Button> FreeButton;
    Ref<platform::Button> DiamondButton;
    Ref<platform::Button> AdsButton;
    /// On FreeButton: the free label, or the countdown with the zeni price while it cools down.
    Ref<platform::Text> FreeText;
    Ref<platform::Text> FreeCooldownText;
    Ref<platform::Text> ZeniText;
    Ref<platform::Text> AdsText;
    /// The portraits of the three prize fighters, in the order they come up; the current one shows.
    std::array<Ref<platform::Image>, CasinoRewardTable::kPrizeFighters.size()> Avatar;
    /// The prize card's heading, and the prize fighter's name or what the fighter slot pays once every
    /// prize fighter is owned.
    Ref<platform::Text> prizeTitle;
    Ref<platform::Text> prizeName;
    /// Shown in place of the portraits once every prize fighter is owned.
    Ref<GameObject> allWonArt;
    /// The fighter slot's artwork: the prize fighter's portrait, or the diamonds paid in its place.
    Ref<platform::Image> wheelFighter;
    Ref<GameObject> wheelDiamonds;

    // --- state
    /// A spin is running (paid for, prize not yet paid); blocks new spins.
    bool mIsSpinning = false;
    /// Balance the count-up starts from.
    int temp_coin = 0;
    /// Balance before a zeni spin, where the count-down starts.
    int temp_spend = 0;
    /// The current prize fighter's index, or CasinoRewardTable::kNoPrizeFighter.
    int CasinoChracter = CasinoRewardTable::kPrizeFighters.front();
    /// What a rewarded advert now showing was asked for: kAdvertNone, kAdvertSpin or kAdvertDouble.
    int indexads = kAdvertNone;
    /// Multiplier of the prize waiting for the doubling advert.
    int num = 1;
    int amount1 = 0;
    CasinoRewardType type1 = CasinoRewardType::ZENIE;
    /// Test seam: when set, it answers every draw of a spin in place of the engine's random source,
    /// with RandomSource::Range's half-open bounds: the slot (0..99), the jitter, the turns, then the
    /// curve (an index into CasinoWheel::kEases). Empty in the game.
    std::function<int(int minInclusive, int maxExclusive)> drawSource;

    // --- view phases
    /// Title, slot labels, balances, buttons; ends any spin left blocked.
    void Setup(ViewParamsPtr viewParams) override;
    /// The overlay lifted.
    void WalkedIn() override;
    void Refresh() override;

    // --- buttons
    /// The free spin, or a zeni spin while it cools down (nothing at all when the balance is short).
    void FreeSpin();
    /// The diamond spin; too few diamonds gives kNotEnough and charges nothing.
    void BuySpin();
    /// The advert spin; with no advert ready kNoAdverts and nothing else.
    void AdsSpin();
    /// Back sound, overlay, then the main menu with the history emptied.
    void OnBack();

    /// Draws the slot, turns the wheel to it, counts the spin for the daily tasks; the prize follows
    /// when the wheel stops. The caller has charged the spin and set mIsSpinning.
    void RequestSpin(SpinType spinType);
    /// Pays `amount` of `type` (see the class comment for the fighter slot), shows the congratulation,
    /// ends the spin.
    void GetCasinoReward(CasinoRewardType type, int amount);
    /// After kRewardDelaySeconds: the doubling offer for a zeni or diamond prize when one may be made,
    /// otherwise the payment. Start it with StartCoroutine.
    Routine CRGetReward(CasinoRewardType type, int amount);
    /// The count-up from temp_coin; the spin buttons open exactly when no spin runs and the spin they
    /// start is affordable; the advert button greyed while no advert is ready.
    void UpdateUI();
    void OnAdsAvailable(bool result);
    /// Asks the option dialog's first instance to present its option as an advert offer.
    void showdialogvideo();
    /// "hh:mm:ss" of `time` seconds.
    static std::string TimeToString(int time);

protected:
    /// Takes the static slot, listens for adverts, builds the slot table, shows the free label or
    /// starts the countdown, and shows the current prize fighter.
    void OnEnable() override;
    void OnDisable() override;
    /// The screen goes back to the pool: a prize still owed is paid now.
    void OnDespawned() override;
    /// Follows the advert becoming ready or not.
    void Update() override;

private:
    /// The free spin's countdown on FreeButton; the free label again once it is over.
    Routine Countdown();
    void StartCountdown();
    void OnRewardedAdvert();
    void OnWheelStopped(int slot);
    /// What slot `slot` pays now: the fighter slot pays kAllWonDiamonds diamonds once no prize fighter
    /// is left.
    CasinoRewardConfig PrizeOf(int slot);
    /// Brings CasinoChracter up to date; true when no prize fighter is left to win.
    bool NoPrizeFighterLeft();
    /// The doubling offer's option: the advert when one is ready, the plain prize otherwise.
    void OnDoubleOption(CasinoRewardType type, int amount);
    /// The spin's prize when it has not been handed on yet: the wheel stopped at once and the prize
    /// paid without the offer.
    void SettleOwedPrize();
    int Draw(int minInclusive, int maxExclusive);
    /// Whether a spin may start: none running, the record loaded and the slot table built.
    bool CanSpin() const;
    void AdvanceSpinQuest();
    void PayFighter();
    void TryGenerateRewards();
    /// The prize fighter from "CASINOCHARACTERS", skipping fighters already owned.
    void ResolvePrizeFighter();
    void ShowPrizeFighter();
    void ShowFreeLabel(bool free);
    void ShowBalances();
    void ApplyButtons();

    platform::AdvertService::ListenerId advertListener_ = 0;
    bool listening_ = false;
    bool advertShownReady_ = false;
    platform::TweenHandle wheelTween_;
    RoutineHandle rewardRoutine_;
    RoutineHandle countdownRoutine_;
    /// The slot drawn by the running spin until its prize is handed to the payment or the offer; -1.
    int owedSlot_ = -1;
    /// Where the running spin stops.
    float wheelStop_ = 0.0f;
};

}  // namespace aura
