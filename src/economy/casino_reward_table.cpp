/*
 * Holds the wheel's fixed layout and the rules around a spin. Build joins the layout with the
 * caller's weights, PickSlot turns a drawn number into an index of that table, and Label and
 * PrizeMessage put a slot or a paid prize into words. NextPrizeFighter steps through the fighters
 * independently of the draw.
 */
#include "economy/casino_reward_table.hpp"

#include <cstddef>

namespace aura {
namespace {

// The part of a slot that does not change; its weight comes in through Build.
struct SlotPrize {
    CasinoRewardType type;
    std::int32_t amount;
};

// Wheel order; the artwork of slot i sits 45 * i degrees clockwise from the pointer.
constexpr std::array<SlotPrize, CasinoRewardTable::kSlotCount> kWheel{{
    {CasinoRewardType::ZENIE, 10},
    {CasinoRewardType::FIGHTER_0, 1},
    {CasinoRewardType::ZENIE, 20},
    {CasinoRewardType::FIGHTER_1, 1},
    {CasinoRewardType::ZENIE, 40},
    {CasinoRewardType::FIGHTER_2, 1},
    {CasinoRewardType::ZENIE, 60},
    {CasinoRewardType::FIGHTER_3, 1},
}};

}  // namespace

// Weights are matched to slots by index alone, so chances must be in wheel order.
std::vector<CasinoRewardConfig> CasinoRewardTable::Build(const std::array<int, kSlotCount>& chances) {
    std::vector<CasinoRewardConfig> slots;
    slots.reserve(kWheel.size());
    for (std::size_t i = 0; i < kWheel.size(); ++i) {
        slots.push_back({.type = kWheel[i].type, .amount = kWheel[i].amount, .chance = chances[i]});
    }
    return slots;
}

int CasinoRewardTable::PickSlot(std::span<const CasinoRewardConfig> slots, int r) {
    if (slots.empty()) return 0;
    // With chances 30, 10, 20 and r = 35, slot 0 takes off 30 and the remaining 5 is below 10, so
    // slot 1 wins.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (r < slots[i].chance) return static_cast<int>(i);
        r -= slots[i].chance;
    }
    return static_cast<int>(slots.size()) - 1;
}

std::string CasinoRewardTable::Label(const CasinoRewardConfig& slot) {
    switch (slot.type) {
        case CasinoRewardType::ZENIE:
        case CasinoRewardType::DIAMOND:
            return std::to_string(slot.amount);
        case CasinoRewardType::FIGHTER_1:
        case CasinoRewardType::FIGHTER_2:
        case CasinoRewardType::FIGHTER_3:
            // The label tells what the slot pays, two boosters, not the table's placeholder amount.
            return "x" + std::to_string(kBoosterPrize);
        case CasinoRewardType::FIGHTER_0:
        case CasinoRewardType::NUM:
            break;
    }
    return {};
}

std::string CasinoRewardTable::PrizeMessage(CasinoRewardType type, int amount, const std::string& fighterName) {
    switch (type) {
        case CasinoRewardType::ZENIE:
            return "Congratulations! You get " + std::to_string(amount) + " Coin!!";
        case CasinoRewardType::DIAMOND:
            return "Congratulations! You get " + std::to_string(amount) + " Diamond!!";
        case CasinoRewardType::FIGHTER_0:
            return "Congratulations! You unlock " + fighterName + " !!";
        case CasinoRewardType::FIGHTER_1:
            // The 2 is part of the text, so this line and the two booster messages below must
            // change together with kBoosterPrize.
            return "Congratulations! You get 2 30% DMG";
        case CasinoRewardType::FIGHTER_2:
            return "Congratulations! You get 2 30% HP";
        case CasinoRewardType::FIGHTER_3:
            return "Congratulations! You get 2 30% KI";
        case CasinoRewardType::NUM:
            break;
    }
    return {};
}

int CasinoRewardTable::NextPrizeFighter(int lastWon) {
    // Stopping one short of the end keeps i + 1 inside the array. The last fighter is handled
    // after the loop; without that, 29 would fall through to 6 and restart the sequence.
    for (std::size_t i = 0; i + 1 < kPrizeFighters.size(); ++i) {
        if (lastWon == kPrizeFighters[i]) return kPrizeFighters[i + 1];
    }
    if (lastWon == kPrizeFighters.back()) return kPrizeFighters.back();
    return kPrizeFighters.front();
}

}  // namespace aura
