// Spins with fixed draws through the real lucky spin screen, tapped as a player would: every slot pays
// its prize with its message, the wheel stops on the drawn slot along the drawn curve after its full
// turns, every spin counts for the daily tasks, and the balance counts up to a prize and down after a
// zeni spin.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "spin_harness.hpp"

namespace aura {
namespace {

using spin_testing::SpinHarness;

// Plays whole spins and checks what they leave behind: balances, boosters, messages, quest
// counters and the wheel's angle. The fixture opens the screen with the free spin ready; a test
// then queues four draws, taps a button and steps the engine until the prize is paid. Draws must
// be in the queue before the spin starts, since the view takes them through the harness as it
// needs them. The seeded test drops the queue and works back from the resting angle to the prize.
// Paid spins need a balance and a cooling free spin first.
class SpinPrizeTest : public ::testing::Test {
protected:
    // ADD_FAILURE records the problem but does not stop the test, and gtest's ASSERT macros can't
    // be used in a constructor. That is why each test checks view for null before using it.
    SpinPrizeTest() {
        view = h.OpenSpin();
        if (!view) ADD_FAILURE() << "no lucky spin";
    }
    float WheelRotation() const { return view->RotateObject->transform().localRotation; }
    std::string Shown(const Ref<platform::Text>& text) const { return SpinHarness::TextOf(text); }
    /// The slot whose artwork stands highest on screen, nearest the pointer above the wheel.
    int SlotArtNearestThePointer() const {
        // Screen y grows downwards, so the smallest y is the highest sprite. This measures the
        // artwork itself, independently of SlotUnderPointer, and gives -1 when there are no
        // sprites.
        int highest = -1;
        float top = 1e9f;
        for (std::size_t i = 0; i < view->RewardImageSprites.size(); ++i) {
            const auto* rect = view->RewardImageSprites[i]->GetComponent<platform::RectTransform>();
            const float y = rect->ScreenRect().Center().y;
            if (y < top) {
                top = y;
                highest = static_cast<int>(i);
            }
        }
        return highest;
    }

    SpinHarness h;
    // Borrowed from the harness's scene. A test that goes to the menu and back takes the pointer
    // again from OpenSpin.
    CasinoView* view = nullptr;
};

// One slot and all that a spin on it must leave in a new save. The fields the slot does not pay
// are 0, so a prize credited to the wrong place fails as well.
struct PrizeCase {
    const char* label;
    int slot;
    int zeni;
    int power;
    int hp;
    int ki;
    const char* message;
};

class SpinEveryPrizeTest : public SpinPrizeTest, public ::testing::WithParamInterface<PrizeCase> {};

TEST_P(SpinEveryPrizeTest, TheFreeSpinPaysTheDrawnSlot) {
    ASSERT_NE(view, nullptr);
    const PrizeCase& prize = GetParam();
    // Non-zero jitter and turns other than the default make sure both reach the wheel. For slot 3
    // the stop is 135 - 7 - 13 * 360 = -4552, which rests at 128 degrees, 7 short of the slot's
    // centre at 135.
    h.FixDraws({.r = h.DrawFor(prize.slot), .jitter = 7, .turns = 13, .curve = 2});
    ASSERT_TRUE(h.SpinWith("FreeButton"));

    EXPECT_EQ(h.Data().zeni(), prize.zeni);
    EXPECT_EQ(h.Storage("boostPower"), prize.power);
    EXPECT_EQ(h.Storage("boostHp"), prize.hp);
    EXPECT_EQ(h.Storage("boostKi"), prize.ki);
    EXPECT_EQ(h.TopMessage(), prize.message);
    EXPECT_FLOAT_EQ(WheelRotation(), CasinoWheel::StopAngle(prize.slot, 7, 13));
    EXPECT_EQ(CasinoWheel::SlotUnderPointer(WheelRotation()), prize.slot);
    EXPECT_EQ(SlotArtNearestThePointer(), prize.slot) << "the slot's art stopped under the pointer too";
    // A spin that drew fewer numbers would leave some in the queue; one that drew more would
    // already have failed in NextDraw.
    EXPECT_TRUE(h.queued.empty()) << "a spin draws four numbers";

    h.DismissMessage();
    EXPECT_FALSE(view->mIsSpinning);
    // Allows one frame for each zeni won and five to spare, so a prize of 60 gets 65 frames to
    // count up.
    h.Steps(prize.zeni + 5);
    EXPECT_EQ(Shown(view->zenie), std::to_string(prize.zeni)) << "the header's count-up ends on the balance";
}

// Covers all eight slots. The last argument turns each label into the test's name, so labels must
// be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    SpinSlots, SpinEveryPrizeTest,
    ::testing::Values(PrizeCase{"Zeni10", 0, 10, 0, 0, 0, "Congratulations! You get 10 Coin!!"},
                      PrizeCase{"Zeni20", 2, 20, 0, 0, 0, "Congratulations! You get 20 Coin!!"},
                      PrizeCase{"Zeni40", 4, 40, 0, 0, 0, "Congratulations! You get 40 Coin!!"},
                      PrizeCase{"Zeni60", 6, 60, 0, 0, 0, "Congratulations! You get 60 Coin!!"},
                      PrizeCase{"Power", 3, 0, 2, 0, 0, "Congratulations! You get 2 30% DMG"},
                      PrizeCase{"Hp", 5, 0, 0, 2, 0, "Congratulations! You get 2 30% HP"},
                      PrizeCase{"Ki", 7, 0, 0, 0, 2, "Congratulations! You get 2 30% KI"},
                      PrizeCase{"Fighter", 1, 0, 0, 0, 0, "Congratulations! You unlock Okrund !!"}),
    [](const ::testing::TestParamInfo<PrizeCase>& info) { return std::string(info.param.label); });

TEST_F(SpinPrizeTest, TheScreenShowsItsTitleLabelsAndBalances) {
    ASSERT_NE(view, nullptr);
    h.Data().AddZeni(1234);
    h.Data().AddDiamond(56);
    // The fixture opened the screen before these balances were added, so it is left and opened
    // again to show them from its set-up.
    h.Open(ViewIndex::MenuView);
    view = h.OpenSpin();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Shown(view->txt_bar), "LUCKY SPIN");
    // Slot 1, the fighter, has no text. The booster slots read x2, the number of boosters they
    // pay.
    const std::vector<std::string> labels{"10", "", "20", "x2", "40", "x2", "60", "x2"};
    for (std::size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(Shown(view->RewardTexts[i]), labels[i]) << i;
    EXPECT_EQ(Shown(view->zenie), "1234");
    EXPECT_EQ(Shown(view->diamondText), "56");
    EXPECT_TRUE(view->FreeText->gameObject().activeInHierarchy());
    EXPECT_FALSE(view->FreeCooldownText->gameObject().activeInHierarchy());
    EXPECT_EQ(Shown(view->FreeText), "FREE SPIN");
}

TEST_F(SpinPrizeTest, ABoosterOrFighterPrizeRebuildsTheSlotTableWithTheSameWeights) {
    ASSERT_NE(view, nullptr);
    h.FixSlot(3);
    ASSERT_TRUE(h.SpinWith("FreeButton"));
    // sConfigReward is static, shared beyond this one view, so weights lost in a rebuild would
    // affect later spins too. The size is asserted first because the loop indexes ArrSpin by the
    // same i.
    const std::vector<CasinoRewardConfig>& slots = *CasinoView::sConfigReward;
    ASSERT_EQ(slots.size(), static_cast<std::size_t>(CasinoRewardTable::kSlotCount));
    for (std::size_t i = 0; i < slots.size(); ++i) EXPECT_EQ(slots[i].chance, view->ArrSpin[i]) << i;
}

// Runs several spins on one screen, so each starts from where the last one stopped and not from 0.
TEST_F(SpinPrizeTest, TheWheelAlwaysMakesItsFullTurnsAndStopsInsideTheDrawnSlot) {
    ASSERT_NE(view, nullptr);
    // The free spin is set cooling just below, so these spins cost zeni. Four at 30 come to 120,
    // which 500 covers whatever they win.
    h.Data().AddZeni(500);
    // Slot 6 is tried with jitter to both sides of its centre, and the 17-turn spin is followed by
    // a shorter one.
    const struct {
        int slot;
        int jitter;
        int turns;
    } spins[] = {{6, -10, 12}, {6, 9, 12}, {0, 0, 17}, {2, -4, 12}};
    h.LastFreeSpinAgo(0);
    for (const auto& spin : spins) {
        SCOPED_TRACE("slot " + std::to_string(spin.slot));
        // The last stop is folded into one turn before comparing. The first spin stops at 270 + 10
        // - 4320 = -4040, which rests at 280; the second stops at -4059, so it turns 280 + 4059 =
        // 4339 degrees. The bound is one turn below the drawn 12, 3960 degrees, because the slot's
        // own angle can take away up to 315.
        const float start = CasinoWheel::AtRest(WheelRotation());
        h.FixDraws({.r = h.DrawFor(spin.slot), .jitter = spin.jitter, .turns = spin.turns, .curve = 6});
        ASSERT_TRUE(h.SpinWith("FreeButton"));
        const float stop = WheelRotation();
        EXPECT_FLOAT_EQ(stop, CasinoWheel::StopAngle(spin.slot, spin.jitter, spin.turns));
        EXPECT_EQ(CasinoWheel::SlotUnderPointer(stop), spin.slot);
        // Turned clockwise by at least the drawn turns, from wherever the last spin left it.
        EXPECT_GE(start - stop, 360.0f * static_cast<float>(spin.turns) - 360.0f);
        h.DismissMessage();
    }
}

struct SeededSpin {
    float rotation = 0.0f;
    int zeni = 0;
    int boosters = 0;
    int diamonds = 0;
};

/// A free spin left to the engine's seeded random source, in a scene of its own.
SeededSpin SpinUnfixed() {
    SpinHarness h;
    CasinoView* view = h.OpenSpin();
    if (!view) return {};
    // Without a drawSource the view draws from the engine's random source. OpenSpin has just
    // installed the queue, so this must come after it.
    view->drawSource = nullptr;
    h.SpinWith("FreeButton");
    return {view->RotateObject->transform().localRotation, h.Data().zeni(),
            h.Storage("boostPower") + h.Storage("boostHp") + h.Storage("boostKi"), h.Data().diamond()};
}

// Two separate scenes must give exactly the same result, so the floats are compared without
// tolerance. The payout is then checked against the slot read from the wheel, which ties the
// picture to the prize without knowing the draws.
TEST(SpinSeededDraw, WithoutFixedDrawsASpinRepeatsForTheSameSeedAndStopsOnWhatItPays) {
    const SeededSpin first = SpinUnfixed();
    const SeededSpin second = SpinUnfixed();
    EXPECT_EQ(first.rotation, second.rotation);
    EXPECT_EQ(first.zeni, second.zeni);
    EXPECT_EQ(first.boosters, second.boosters);

    const int slot = CasinoWheel::SlotUnderPointer(first.rotation);
    // Only type and amount are read from this table, so it can be built with zero weights.
    const CasinoRewardConfig drawn = CasinoRewardTable::Build({})[static_cast<std::size_t>(slot)];
    EXPECT_EQ(first.zeni, drawn.type == CasinoRewardType::ZENIE ? drawn.amount : 0) << "slot " << slot;
    // FIGHTER_0 is the fighter prize and pays no boosters; the other FIGHTER types are the booster
    // slots.
    const bool booster = drawn.type != CasinoRewardType::ZENIE && drawn.type != CasinoRewardType::FIGHTER_0;
    EXPECT_EQ(first.boosters, booster ? CasinoRewardTable::kBoosterPrize : 0) << "slot " << slot;
    // Many turns, clockwise, ending inside the slot.
    const float turned = -first.rotation;
    // The wheel started at 0. A slot angle of up to 315 shortens the turn, hence a lower bound one
    // turn under the minimum.
    EXPECT_GE(turned, 360.0f * (CasinoWheel::kTurnsMin - 1));
    EXPECT_LE(turned, 360.0f * CasinoWheel::kTurnsEnd);
    // Slot 0 can rest just below a full turn: a jitter of 7 leaves it at 353, and taking off 360
    // gives the true offset of -7.
    const float offset = CasinoWheel::AtRest(first.rotation) - CasinoWheel::kSlotDegrees * static_cast<float>(slot);
    EXPECT_LE(std::fabs(offset > 180.0f ? offset - 360.0f : offset), 10.0f);
}

class SpinCurveTest : public SpinPrizeTest, public ::testing::WithParamInterface<int> {};

// Catches the wheel in mid-turn and compares how far it has come with the drawn easing curve, once
// for each entry in kEases.
TEST_P(SpinCurveTest, TheWheelSlowsDownAlongTheDrawnCurve) {
    ASSERT_NE(view, nullptr);
    const int curve = GetParam();
    const platform::Ease ease = CasinoWheel::kEases[static_cast<std::size_t>(curve)];
    h.FixDraws({.r = h.DrawFor(4), .jitter = 0, .turns = 12, .curve = curve});
    const float start = CasinoWheel::AtRest(WheelRotation());
    const float stop = CasinoWheel::StopAngle(4, 0, 12);
    ASSERT_TRUE(h.Tap("FreeButton"));
    // One second in: the turned share lies between the curve's values a frame either side.
    h.Steps(29);
    // Both differences are negative, as the wheel turns clockwise, so the share comes out between
    // 0 and 1. From 0 to the stop at 180 - 4320 = -4140, a rotation of -2070 would be one half.
    const float share = (WheelRotation() - start) / (stop - start);
    const float frame = 1.0f / 30.0f;
    // The window runs from 28 to 32 frames, so the test does not depend on the exact frame in
    // which the turn began. The 1e-4 below absorbs float rounding.
    const float early = platform::EaseValue(ease, 28.0f * frame / CasinoWheel::kSpinSeconds);
    const float late = platform::EaseValue(ease, 32.0f * frame / CasinoWheel::kSpinSeconds);
    EXPECT_GE(share, early - 1e-4f);
    EXPECT_LE(share, late + 1e-4f);
    EXPECT_FALSE(h.Interactable(view->FreeButton)) << "no second spin while the wheel turns";
    h.Steps(spin_testing::kSpinFrames);
    EXPECT_FLOAT_EQ(WheelRotation(), stop);
}

// Range leaves out its end, so the indices run over the whole of kEases and a curve added there is
// tested without a change here.
INSTANTIATE_TEST_SUITE_P(SpinEases, SpinCurveTest,
                         ::testing::Range(0, static_cast<int>(CasinoWheel::kEases.size())));

TEST_F(SpinPrizeTest, TheCurvesAllSlowDownAndDiffer) {
    // Decelerating: more than a quarter of the turn is done in the first quarter of the time, by every
    // curve, and no two curves are alike.
    std::vector<float> quarter;
    for (platform::Ease ease : CasinoWheel::kEases) {
        quarter.push_back(platform::EaseValue(ease, 0.25f));
        EXPECT_GT(quarter.back(), 0.25f);
    }
    // Sorting puts equal values side by side, so adjacent_find reaching the end proves that no two
    // curves share a value at this point.
    std::sort(quarter.begin(), quarter.end());
    EXPECT_EQ(std::adjacent_find(quarter.begin(), quarter.end()), quarter.end());
}

TEST_F(SpinPrizeTest, EverySpinCountsForTheDailyTasksAndFreeAndZeniSpinsForTheSpinQuest) {
    ASSERT_NE(view, nullptr);
    // Exactly enough for one zeni spin and one diamond spin. Slot 3 pays no currency, so both
    // balances must end at 0, and four prizes of 2 make 8 boosters.
    h.Data().AddZeni(30);
    h.Data().AddDiamond(10);
    const int quest = h.Storage("QUESTS_3");

    h.FixSlot(3);
    ASSERT_TRUE(h.SpinWith("FreeButton"));  // free
    h.DismissMessage();
    EXPECT_EQ(h.DailySpins(), 1);
    EXPECT_EQ(h.Storage("QUESTS_3"), quest + 1);

    h.FixSlot(3);
    ASSERT_TRUE(h.SpinWith("FreeButton"));  // 30 zeni, the free spin cooling down
    h.DismissMessage();
    EXPECT_EQ(h.DailySpins(), 2);
    EXPECT_EQ(h.Storage("QUESTS_3"), quest + 2);

    h.FixSlot(3);
    ASSERT_TRUE(h.SpinWith("DiamondButton"));
    h.DismissMessage();
    EXPECT_EQ(h.DailySpins(), 3);

    h.adverts->SetRewardedReady(true);
    ASSERT_TRUE(h.Tap("AdsButton"));
    // The draws are queued before FinishRewarded because the advert spin draws only once the
    // advert has been watched.
    h.FixSlot(3);
    h.adverts->FinishRewarded();
    h.Steps(spin_testing::kSpinFrames);
    h.DismissMessage();
    EXPECT_EQ(h.DailySpins(), 4);
    EXPECT_EQ(h.Storage("QUESTS_3"), quest + 2) << "only free and zeni spins advance the spin quest";
    EXPECT_EQ(h.Storage("boostPower"), 8);
    EXPECT_EQ(h.Data().zeni(), 0);
    EXPECT_EQ(h.Data().diamond(), 0);
}

TEST_F(SpinPrizeTest, TheSpinQuestStopsCountingAtFive) {
    ASSERT_NE(view, nullptr);
    // Starts the counter at its limit, so one more spin would take it to 6 if nothing held it.
    h.engine->Storage().SetInt("QUESTS_3", 5);
    h.FixSlot(3);
    ASSERT_TRUE(h.SpinWith("FreeButton"));
    EXPECT_EQ(h.Storage("QUESTS_3"), 5);
}

TEST_F(SpinPrizeTest, TheBalanceCountsUpToAPrizeAndDownAfterAZeniSpin) {
    ASSERT_NE(view, nullptr);
    h.Data().AddZeni(100);
    h.Open(ViewIndex::MenuView);
    view = h.OpenSpin();
    ASSERT_NE(view, nullptr);
    // Puts the free spin on cooldown, so the tap costs 30 zeni and there is a count-down to watch.
    h.LastFreeSpinAgo(10);

    h.FixSlot(6);
    ASSERT_TRUE(h.Tap("FreeButton"));
    // The balance itself drops at once; only the number on screen moves gradually, from 100 to 70.
    EXPECT_EQ(h.Data().zeni(), 70);
    std::vector<int> shown{std::stoi(Shown(view->zenie))};
    for (int i = 0; i < 40; ++i) {
        h.engine->Step();
        shown.push_back(std::stoi(Shown(view->zenie)));
    }
    EXPECT_GT(shown.front(), 90) << "the count-down starts from the balance before the spin";
    // Sorted when read backwards means the number never rose from one frame to the next; repeated
    // values are allowed.
    EXPECT_TRUE(std::is_sorted(shown.rbegin(), shown.rend())) << "and only goes down";
    EXPECT_EQ(shown.back(), 70);

    // Takes off the 40 frames stepped above and one more, to arrive while the count-up has barely
    // begun. Stepping much further would miss its start, which must still be below 80.
    h.Steps(spin_testing::kSpinFrames - 41);
    ASSERT_EQ(h.TopMessage(), "Congratulations! You get 60 Coin!!");
    EXPECT_EQ(h.Data().zeni(), 130);
    shown.assign(1, std::stoi(Shown(view->zenie)));
    // The number has 60 zeni to climb, from 70 to 130, and gets 70 frames for it.
    for (int i = 0; i < 70; ++i) {
        h.engine->Step();
        shown.push_back(std::stoi(Shown(view->zenie)));
    }
    EXPECT_LT(shown.front(), 80) << "the count-up starts from the balance before the prize";
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_EQ(shown.back(), 130);
}

}  // namespace
}  // namespace aura
