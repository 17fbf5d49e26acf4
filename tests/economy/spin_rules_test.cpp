// The lucky spin's rules on their own: the weighted walk over the slots, the shipped weights, the slot
// labels and prize messages, the prize-fighter order, the countdown's clock text and the wheel's
// geometry (every stop angle shows its own slot under the pointer).
#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <string>
#include <vector>

#include "economy/casino_reward_table.hpp"
#include "economy/casino_view.hpp"
#include "economy/casino_view_prefab.hpp"
#include "economy/casino_wheel.hpp"
#include "support/test_engine.hpp"

namespace aura {
namespace {

using Slots = std::vector<CasinoRewardConfig>;

// Checks the arithmetic behind a spin, mostly without a screen. A table is built from eight
// weights, a draw is walked through it to a slot, and the slot gives the label and message; the
// wheel functions turn that slot into a stop angle and back again. Only the shipped weights need
// an engine, because they are read from the built screen. The two halves must agree on slot order,
// or the wheel would stop on one prize and pay another.
Slots WithChances(const std::array<int, CasinoRewardTable::kSlotCount>& chances) {
    return CasinoRewardTable::Build(chances);
}

struct PickCase {
    int r;
    int slot;
};

class SpinPickSlotTest : public ::testing::TestWithParam<PickCase> {};

// Each slot owns the draws from the sum of the weights before it up to, but not including, that
// sum plus its own. These weights end at 10, 15, 35, 45, 65, 70, 90 and 100, so 34 is the last
// draw of slot 2 and 35 the first of slot 3.
TEST_P(SpinPickSlotTest, WalksTheWeightsInWheelOrder) {
    const Slots slots = WithChances({10, 5, 20, 10, 20, 5, 20, 10});
    EXPECT_EQ(CasinoRewardTable::PickSlot(slots, GetParam().r), GetParam().slot) << "r = " << GetParam().r;
}

// The draws are mostly the first and last of a share, where a comparison off by one would pick the
// neighbouring slot.
INSTANTIATE_TEST_SUITE_P(SpinDraws, SpinPickSlotTest,
                         ::testing::Values(PickCase{0, 0}, PickCase{9, 0}, PickCase{10, 1}, PickCase{14, 1},
                                           PickCase{15, 2}, PickCase{34, 2}, PickCase{35, 3}, PickCase{89, 6},
                                           PickCase{90, 7}, PickCase{99, 7}));

TEST(SpinPickSlot, DrawsPastTheWeightsLandOnTheLastSlot) {
    // Weights short of 100 leave the remainder to the last slot rather than to no slot at all.
    const Slots shortWeights = WithChances({10, 10, 10, 10, 10, 10, 10, 0});
    // These weights add up to 70, so 69 is the last draw that falls in a share. From 70 on, the
    // walk runs out and settles on slot 7, although its weight is 0.
    EXPECT_EQ(CasinoRewardTable::PickSlot(shortWeights, 69), 6);
    EXPECT_EQ(CasinoRewardTable::PickSlot(shortWeights, 70), 7);
    EXPECT_EQ(CasinoRewardTable::PickSlot(shortWeights, 99), 7);
    EXPECT_EQ(CasinoRewardTable::PickSlot(shortWeights, 500), 7);
    // A slot with no weight is never drawn.
    const Slots noFighter = WithChances({50, 0, 50, 0, 0, 0, 0, 0});
    EXPECT_EQ(CasinoRewardTable::PickSlot(noFighter, 49), 0);
    // Slot 0 owns 0 to 49 and slot 1 owns nothing, so 50 passes straight over it to slot 2.
    EXPECT_EQ(CasinoRewardTable::PickSlot(noFighter, 50), 2);
    // An empty table also gives 0, so the result is an index to use only when the table has slots.
    EXPECT_EQ(CasinoRewardTable::PickSlot(Slots{}, 3), 0);
}

TEST(SpinRewardTable, TheWheelHoldsItsEightPrizesInOrder) {
    // Eight different weights, so one copied to the wrong slot can't go unnoticed.
    const Slots slots = WithChances({1, 2, 3, 4, 5, 6, 7, 8});
    const std::vector<std::pair<CasinoRewardType, int>> expected{
        {CasinoRewardType::ZENIE, 10},     {CasinoRewardType::FIGHTER_0, 1}, {CasinoRewardType::ZENIE, 20},
        {CasinoRewardType::FIGHTER_1, 1},  {CasinoRewardType::ZENIE, 40},    {CasinoRewardType::FIGHTER_2, 1},
        {CasinoRewardType::ZENIE, 60},     {CasinoRewardType::FIGHTER_3, 1},
    };
    ASSERT_EQ(slots.size(), expected.size());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        EXPECT_EQ(slots[i].type, expected[i].first) << "slot " << i;
        EXPECT_EQ(slots[i].amount, expected[i].second) << "slot " << i;
        EXPECT_EQ(slots[i].chance, static_cast<int>(i) + 1) << "slot " << i;
    }
    // Ties kFighterSlot to the table: moving the fighter to another slot means changing the
    // constant with it.
    EXPECT_EQ(slots[CasinoRewardTable::kFighterSlot].type, CasinoRewardType::FIGHTER_0);
}

TEST(SpinRewardTable, LabelsSayWhatEachSlotPays) {
    // All weights are zero here, as a label depends on type and amount alone.
    const Slots slots = WithChances({});
    const std::vector<std::string> labels{"10", "", "20", "x2", "40", "x2", "60", "x2"};
    for (std::size_t i = 0; i < slots.size(); ++i) EXPECT_EQ(CasinoRewardTable::Label(slots[i]), labels[i]) << i;
    // No slot on the wheel pays diamonds, but the type still has its label: the plain amount.
    EXPECT_EQ(CasinoRewardTable::Label({.type = CasinoRewardType::DIAMOND, .amount = 25}), "25");
}

// The same amount, 40, goes in for every type. Only zeni and diamonds print it; boosters print
// their fixed 2, and the fighter prints the name passed in.
TEST(SpinRewardTable, EveryPrizeHasItsMessage) {
    const std::vector<std::pair<CasinoRewardType, std::string>> cases{
        {CasinoRewardType::ZENIE, "Congratulations! You get 40 Coin!!"},
        {CasinoRewardType::DIAMOND, "Congratulations! You get 40 Diamond!!"},
        {CasinoRewardType::FIGHTER_0, "Congratulations! You unlock Okrund !!"},
        {CasinoRewardType::FIGHTER_1, "Congratulations! You get 2 30% DMG"},
        {CasinoRewardType::FIGHTER_2, "Congratulations! You get 2 30% HP"},
        {CasinoRewardType::FIGHTER_3, "Congratulations! You get 2 30% KI"},
    };
    for (const auto& [type, message] : cases) {
        EXPECT_EQ(CasinoRewardTable::PrizeMessage(type, 40, "Okrund"), message);
    }
}

// Starting from 0, the order is 6, 15, 29, and 29 then repeats. A last fighter outside that order,
// such as 7, -3 or 36, starts again at 6.
TEST(SpinRewardTable, PrizeFightersComeUpSixFifteenTwentyNine) {
    const std::vector<std::pair<int, int>> cases{{0, 6}, {6, 15}, {15, 29}, {29, 29}, {7, 6}, {-3, 6}, {36, 6}};
    for (const auto& [lastWon, next] : cases) {
        EXPECT_EQ(CasinoRewardTable::NextPrizeFighter(lastWon), next) << "after " << lastWon;
    }
}

TEST(SpinShippedWeights, AddUpToOneHundredAndKeepRarePrizesRare) {
    auto engine = testing_support::MakeHeadlessEngine();
    // The weights come from the screen's own builder, so a change to them there is tested here
    // without a second copy to keep in step.
    GameObject* screen = BuildCasinoView(*engine);
    const std::array<int, CasinoRewardTable::kSlotCount> weights = screen->GetComponent<CasinoView>()->ArrSpin;
    // A sum below kDrawRange would hand the spare draws to the last slot, and a larger one would
    // cut the last slots short.
    EXPECT_EQ(std::accumulate(weights.begin(), weights.end(), 0), CasinoRewardTable::kDrawRange);
    for (int weight : weights) EXPECT_GT(weight, 0) << "every prize can be won";
    // The fighter is the rarest prize of all, and the zeni prizes thin out as they grow.
    const int fighter = weights[CasinoRewardTable::kFighterSlot];
    // The comparison is strict, so another prize may not even tie with the fighter. The fighter's
    // own slot is left out, as it can't be below itself.
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (static_cast<int>(i) != CasinoRewardTable::kFighterSlot) {
            EXPECT_LT(fighter, weights[i]) << "slot " << i;
        }
    }
    EXPECT_LE(fighter, 2);
    EXPECT_GT(weights[0], weights[2]);
    EXPECT_GT(weights[2], weights[4]);
    EXPECT_GT(weights[4], weights[6]);
    // On average a spin pays back less zeni than a zeni spin costs.
    const Slots slots = CasinoRewardTable::Build(weights);
    // Amount times weight, summed, is the zeni paid over 100 average spins. With the weights 10,
    // 20, 20, 20 on the zeni slots it would be 100 + 400 + 800 + 1200 = 2500, below the 3000 that
    // 100 spins cost. Boosters and the fighter are not counted.
    int zeniPerHundredSpins = 0;
    for (const CasinoRewardConfig& slot : slots) {
        if (slot.type == CasinoRewardType::ZENIE) zeniPerHundredSpins += slot.amount * slot.chance;
    }
    EXPECT_LT(zeniPerHundredSpins, CasinoView::kZeniSpinPrice * 100);
}

TEST(SpinCountdownText, FormatsHoursMinutesAndSeconds) {
    // The pairs sit around the carries: 899 is 14 minutes 59 and 900 is 15 minutes, while 3661
    // puts a 1 in all three fields.
    const std::vector<std::pair<int, std::string>> cases{
        {900, "00:15:00"}, {899, "00:14:59"}, {61, "00:01:01"}, {0, "00:00:00"}, {3600, "01:00:00"}, {3661, "01:01:01"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(CasinoView::TimeToString(seconds), text) << seconds;
}

TEST(SpinWheelGeometry, EveryStopShowsItsSlotUnderThePointer) {
    for (int slot = 0; slot < CasinoRewardTable::kSlotCount; ++slot) {
        // kJitterEnd and kTurnsEnd are exclusive, so one less is the largest value a spin can
        // draw. Testing both extremes covers the stops closest to a neighbouring slot.
        for (int jitter : {CasinoWheel::kJitterMin, 0, CasinoWheel::kJitterEnd - 1}) {
            for (int turns : {CasinoWheel::kTurnsMin, CasinoWheel::kTurnsEnd - 1}) {
                const float stop = CasinoWheel::StopAngle(slot, jitter, turns);
                // Slots are 45 degrees apart, and both jitter and turns are subtracted. Slot 2
                // with jitter -4 and 12 turns stops at 90 + 4 - 4320 = -4226, which rests at 94
                // and still belongs to slot 2.
                EXPECT_FLOAT_EQ(stop, 45.0f * static_cast<float>(slot) - static_cast<float>(jitter) -
                                          360.0f * static_cast<float>(turns));
                EXPECT_EQ(CasinoWheel::SlotUnderPointer(stop), slot)
                    << "slot " << slot << " jitter " << jitter << " turns " << turns;
            }
        }
    }
}

TEST(SpinWheelGeometry, RestingAnglesStayInOneTurn) {
    // -4275 is 45 less 12 full turns. The tiny negative angle is the awkward one: adding 360 to it
    // rounds to exactly 360 in a float, which must come back as 0 to stay below a full turn.
    const std::vector<std::pair<float, float>> cases{
        {0.0f, 0.0f}, {45.0f, 45.0f}, {-45.0f, 315.0f}, {720.0f, 0.0f}, {-4275.0f, 45.0f}, {-1e-6f, 0.0f},
    };
    for (const auto& [rotation, rest] : cases) {
        const float atRest = CasinoWheel::AtRest(rotation);
        EXPECT_NEAR(atRest, rest, 1e-3f) << rotation;
        EXPECT_GE(atRest, 0.0f);
        EXPECT_LT(atRest, 360.0f);
    }
    // The slot art: slot 0 under the pointer, then clockwise.
    EXPECT_FLOAT_EQ(CasinoWheel::SlotDirection(0), 90.0f);
    // Directions fall by 45 degrees a slot from 90 at the top, so slot 2 lies to the right at 0
    // and slot 4 at the bottom at -90.
    EXPECT_FLOAT_EQ(CasinoWheel::SlotDirection(2), 0.0f);
    EXPECT_FLOAT_EQ(CasinoWheel::SlotDirection(4), -90.0f);
}

}  // namespace
}  // namespace aura
