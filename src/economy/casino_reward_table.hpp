#pragma once
// The lucky spin's prizes: the eight slots of the wheel in wheel order, the weighted draw that picks
// one, what each slot's label and prize message say, and the order in which the wheel's prize
// fighters come up.
//
// Plain rules with no state: the spin screen (CasinoView) keeps the table it builds here and asks for
// the rest. Callable from anywhere.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace aura {

/// What a slot pays. FIGHTER_0 is the prize fighter; FIGHTER_1..FIGHTER_3 pay two boosters each
/// (power, HP, KI), as the slot table lays out.
enum class CasinoRewardType : std::int32_t {
    ZENIE = 0,
    DIAMOND = 1,
    FIGHTER_0 = 2,
    FIGHTER_1 = 3,
    FIGHTER_2 = 4,
    FIGHTER_3 = 5,
    NUM = 6,
};

/// One slot of the wheel.
struct CasinoRewardConfig {
    CasinoRewardType type = CasinoRewardType::ZENIE;
    std::int32_t amount = 0;
    /// Weight in percent of the draw over 0..99.
    std::int32_t chance = 0;
};

class CasinoRewardTable {
public:
    static constexpr int kSlotCount = 8;
    /// The draw covers 0..kDrawRange-1; weights adding up to kDrawRange are percentages.
    static constexpr int kDrawRange = 100;
    /// Boosters paid by a booster slot.
    static constexpr int kBoosterPrize = 2;
    /// The slot of the prize fighter (FIGHTER_0).
    static constexpr int kFighterSlot = 1;
    /// The fighters the fighter slot offers, in the order they come up; the last stays the prize.
    static constexpr std::array<int, 3> kPrizeFighters{6, 15, 29};
    /// No prize fighter is left to win.
    static constexpr int kNoPrizeFighter = -1;
    /// What the fighter slot pays instead once every prize fighter is owned: the price of a diamond
    /// spin, so landing on it is never a wasted spin.
    static constexpr int kAllWonDiamonds = 10;

    /// The eight slots in wheel order with `chances` as their weights.
    static std::vector<CasinoRewardConfig> Build(const std::array<int, kSlotCount>& chances);

    /// The slot the draw `r` lands on: walking the slots in order, the first whose chance exceeds what
    /// is left of `r` (each slot passed takes its chance off). When none does (weights short of 100,
    /// or `r` out of range) the last slot. An empty table answers 0.
    static int PickSlot(std::span<const CasinoRewardConfig> slots, int r);

    /// The text on a slot of the wheel: the amount for zeni and diamonds, "x2" for the booster
    /// slots, nothing for the fighter slot (its portrait says it).
    static std::string Label(const CasinoRewardConfig& slot);

    /// The congratulation for a paid prize; `fighterName` names the fighter of a FIGHTER_0 prize.
    static std::string PrizeMessage(CasinoRewardType type, int amount, const std::string& fighterName);

    /// The prize fighter after `lastWon` (the fighter last won here, 0 before any): 6 -> 15 -> 29,
    /// 29 stays, anything else gives the first of the sequence.
    static int NextPrizeFighter(int lastWon);
};

}  // namespace aura
