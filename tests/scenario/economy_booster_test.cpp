// Boosters in the whole game, from the purchase to the fight they change: bought for zeni in the exchange
// shop, taken in the booster offer that the fighter selection puts before a fight, then felt in the
// fight itself (the player's fighter starts with 30 % more HP and KI, the opponent takes 1.3 x damage).
// Boosters taken and then handed back stay in stock and reach no fight; a booster spent on one fight
// reaches no later one, however that fight was left; the story's reward screen pays its no-booster goal
// only to a fight won without any.
#include <array>
#include <string>
#include <vector>

#include "battle/reborn.hpp"
#include "battle/reward_view.hpp"
#include "economy_fixture.hpp"
#include "menus/story_controller.hpp"
#include "menus/story_list.hpp"

namespace economy_scenarios {
namespace {

constexpr std::array<const char*, 3> kShopCards{"PowerCard", "HpCard", "KiCard"};
constexpr std::array<const char*, 3> kUseButtons{"UsePower", "UseHp", "UseKi"};
constexpr int kBoosterPrice = 20;

class EconomyBooster : public EconomyGame {
protected:
    void SetUp() override {
        EconomyGame::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(CloseDailyReward());
        MakeAiPassive();
    }

    /// The exchange shop from the main menu: each booster named in `kinds` bought once, then back.
    bool BuyBoosters(const std::vector<int>& kinds) {
        if (!OpenFromMenu("IAPButton", ViewIndex::IAPShopView) || !TapView("TabBoosters")) return false;
        for (int kind : kinds) {
            if (!TapView(std::string(kShopCards[static_cast<std::size_t>(kind)]) + "/BuyButton")) return false;
        }
        return BackToMenu();
    }
    static std::vector<std::string> OfferStocks() {
        std::vector<std::string> shown;
        for (const auto& text : Offer()->QUANTILY) shown.push_back(TextOf(text));
        return shown;
    }
    static std::vector<std::string> OfferLabels() {
        std::vector<std::string> shown;
        for (const auto& text : Offer()->TxTBtn) shown.push_back(TextOf(text));
        return shown;
    }

    /// What each blow takes from `fighter`, one blow a second.
    std::vector<int> HpTakenBy(aura::BaseCharacter& fighter, const std::vector<int>& blows) {
        std::vector<int> taken;
        for (int dame : blows) {
            const int before = fighter.HP();
            Strike(fighter, dame);
            taken.push_back(before - fighter.HP());
            Step(Frames(1.0));
        }
        return taken;
    }
};

TEST_F(EconomyBooster, ThreeBoughtReturnOnBackAndTakenForAFightGiveThirtyPercentMoreHpAndKiAnd1Point3TimesDamage) {
    SetZeni(3 * kBoosterPrice);
    ASSERT_TRUE(BuyBoosters({0, 1, 2}));
    ASSERT_EQ(Now(), (Holdings{0, 0, {1, 1, 1}}));

    // Taken, then handed back: all three are in stock again.
    ASSERT_TRUE(ToTheBoosterOffer());
    EXPECT_EQ(OfferStocks(), (std::vector<std::string>{"1", "1", "1"}));
    for (const char* use : kUseButtons) ASSERT_TRUE(TapDialog(use)) << use;
    EXPECT_EQ(OfferLabels(), (std::vector<std::string>{"USED", "USED", "USED"}));
    EXPECT_EQ(Now(), (Holdings{0, 0, {0, 0, 0}}));
    ASSERT_TRUE(TapDialog("BackButton"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(OpenDialogs(), 0);
    EXPECT_EQ(Shown(), ViewIndex::ArcadeView) << "no fight";
    EXPECT_EQ(Now(), (Holdings{0, 0, {1, 1, 1}})) << "back in stock";

    ASSERT_TRUE(ToTheBoosterOffer());
    EXPECT_EQ(OfferStocks(), (std::vector<std::string>{"1", "1", "1"}));
    EXPECT_EQ(OfferLabels(), (std::vector<std::string>{"USE", "USE", "USE"}));
    for (const char* use : kUseButtons) ASSERT_TRUE(TapDialog(use)) << use;
    ASSERT_TRUE(Go());

    const aura::CharacterInfo& level = Player()->currentPowerData();
    EXPECT_EQ(Player()->maxHP, static_cast<int>(level.maxHP + level.maxHP * 0.3));
    EXPECT_EQ(Player()->HP(), Player()->maxHP);
    EXPECT_FLOAT_EQ(Player()->maxKI, level.maxKI + level.maxKI * 0.3f);
    EXPECT_FLOAT_EQ(Player()->KI(), Player()->maxKI * 0.5f);
    ASSERT_TRUE(ToControl());

    // 6.5 and 19.5 go to the even neighbour.
    EXPECT_EQ(HpTakenBy(*Npc(), {10, 5, 15, 1}), (std::vector<int>{13, 6, 20, 1}));
    EXPECT_EQ(HpTakenBy(*Player(), {10}), std::vector<int>{10}) << "the power booster is the player's only";
    EXPECT_EQ(Now(), (Holdings{0, 0, {0, 0, 0}})) << "spent on this fight";
}

class EconomySpentBooster;

/// How a boosted survival fight is left for the menus.
struct FightEnd {
    const char* name;
    bool (EconomySpentBooster::*leave)();
};

class EconomySpentBooster : public EconomyBooster, public ::testing::WithParamInterface<FightEnd> {
public:
    /// The survival run ends with the player's defeat, the continue offer is declined and the result
    /// claimed.
    bool LoseAndClaim() {
        Strike(*Player(), Player()->HP());
        if (!ToScreenAfterFight(ViewIndex::Reborn)) return false;
        auto* offer = ShownAs<aura::reborn>();
        if (!StepUntil([offer] { return Active(offer->Btn_nothanks); }, Frames(6.0))) return Fail("no way to decline");
        return TapView("Btn_nothanks") && ToScreenAfterFight(ViewIndex::RewardView) && TapView("BTN_CLAIM1");
    }
    /// The HUD's pause button, then the pause screen's quit.
    bool QuitFromThePause() {
        if (!TapOn(*aura::InGameGUI::instance->Get()->menuBtn)) return false;
        if (!StepUntil([] { return Shown() == ViewIndex::PauseView; }, kViewCap)) return Fail("no pause screen");
        return TapView("BTN_EXIT");
    }
};

TEST_P(EconomySpentBooster, ABoosterIsSpentOnOneFightAndReachesNoLaterFightWithoutAnOffer) {
    SetZeni(kBoosterPrice);
    ASSERT_TRUE(BuyBoosters({1}));
    ASSERT_TRUE(ToTheBoosterOffer());
    ASSERT_TRUE(TapDialog("UseHp"));
    ASSERT_TRUE(Go());
    ASSERT_GT(Player()->maxHP, Player()->currentPowerData().maxHP) << "the fight the booster was bought for";
    ASSERT_TRUE(ToControl());
    ASSERT_TRUE((this->*GetParam().leave)());
    ASSERT_TRUE(StepUntil([this] { return Scene() == SceneIndex::MainScene; }, kSceneCap));
    ASSERT_TRUE(StepUntil([] { return Shown() == ViewIndex::SelectModeView; }, kSceneCap));
    ASSERT_TRUE(Settle());

    // A training fight has no booster offer before it.
    ASSERT_TRUE(TapView("BTN_TRAINING"));
    ASSERT_TRUE(TapView("BTN_GO"));
    ASSERT_TRUE(StepUntil([] { return Shown() == ViewIndex::VersusView; }, 2 * kViewCap));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(TapView("P1DoneBtn"));
    ASSERT_TRUE(TapView("P2DoneBtn"));
    ASSERT_TRUE(ToFirstFightFrame());
    EXPECT_EQ(Player()->maxHP, Player()->currentPowerData().maxHP) << "the booster was spent on the last fight";
    EXPECT_EQ(Now(), Holdings{}) << "and none is left";
}

INSTANTIATE_TEST_SUITE_P(
    Ends, EconomySpentBooster,
    ::testing::Values(FightEnd{"LostAndClaimed", &EconomySpentBooster::LoseAndClaim},
                      FightEnd{"QuitFromThePause", &EconomySpentBooster::QuitFromThePause}),
    [](const ::testing::TestParamInfo<FightEnd>& info) { return std::string(info.param.name); });

struct StoryCase {
    const char* name;
    /// The HP booster is bought and taken on the story's opponent panel.
    bool hpBooster;
    const char* boosterLine;
};

class EconomyStoryGoal : public EconomyBooster, public ::testing::WithParamInterface<StoryCase> {
protected:
    aura::StoryController* Story() const { return engine->FindObjectOfType<aura::StoryController>(true); }
    aura::StoryList* Map() const {
        const aura::StoryController* story = Story();
        return story ? story->StoryList->GetComponent<aura::StoryList>() : nullptr;
    }
    /// A "+n" line's n.
    static int Amount(const platform::Ref<platform::Text>& line) {
        const std::string text = TextOf(line);
        return text.size() > 1 && text[0] == '+' ? std::stoi(text.substr(1)) : -1;
    }
};

TEST_P(EconomyStoryGoal, TheNoBoosterGoalIsPaidOnlyToAFightWonWithoutAny) {
    const StoryCase& c = GetParam();
    if (c.hpBooster) {
        SetZeni(kBoosterPrice);
        ASSERT_TRUE(BuyBoosters({1}));
    }
    ASSERT_TRUE(OpenFromMenu("StartButton", ViewIndex::SelectModeView));
    ASSERT_TRUE(TapView("BTN_STORY"));
    ASSERT_TRUE(TapView("BTN_GO"));
    ASSERT_TRUE(Settle());
    aura::StoryList* map = Map();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(map->gameObject().activeInHierarchy()) << "the story map is up";
    ASSERT_TRUE(StepUntil([this] { return !Active(Story()->loading); }, kViewCap)) << "the map settles in";
    ASSERT_TRUE(TapOn(map->ListLevel.at(0)->gameObject()));
    ASSERT_TRUE(Active(map->DialogEnemy)) << "the first level's opponent";
    if (c.hpBooster) {
        ASSERT_TRUE(TapBelow(*map->DialogEnemy, "Btn_Booter1"));
    }
    ASSERT_TRUE(TapBelow(*map->DialogEnemy, "FightButton"));
    ASSERT_TRUE(ToFirstFightFrame());
    EXPECT_EQ(Player()->maxHP > Player()->currentPowerData().maxHP, c.hpBooster);
    ASSERT_TRUE(ToControl());

    const int zeniBefore = Data().zeni();
    Strike(*Npc(), Npc()->HP());
    ASSERT_TRUE(ToScreenAfterFight(ViewIndex::RewardView));
    auto* reward = ShownAs<aura::RewardView>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(TextOf(reward->LBL_USEBOOSTER), c.boosterLine);
    const std::string level = std::to_string(engine->Storage().GetInt(aura::GameManager::kStoryNowKey, -1));
    EXPECT_EQ(engine->Storage().HasKey(std::string(aura::RewardView::kBoosterGoalKeyPrefix) + level), !c.hpBooster)
        << "the level's no-booster star";
    Step(Frames(aura::RewardView::kStarDelaySeconds) + 1);
    EXPECT_EQ(Active(reward->StarBooster), !c.hpBooster);

    const int total = Amount(reward->LBL_TOTAL);
    EXPECT_EQ(total, Amount(reward->LBL_REWARD) + Amount(reward->LBL_BONUS) + Amount(reward->LBL_USEBOOSTER) +
                         Amount(reward->LBL_80HP) + Amount(reward->LBL_3MINUTE));
    ASSERT_TRUE(TapView("BTN_CLAIM"));
    EXPECT_EQ(Data().zeni(), zeniBefore + total) << "the claim pays the total shown";
}

INSTANTIATE_TEST_SUITE_P(Boosters, EconomyStoryGoal,
                         ::testing::Values(StoryCase{"WithoutBoosters", false, "+10"},
                                           StoryCase{"WithAnHpBooster", true, "+0"}),
                         [](const ::testing::TestParamInfo<StoryCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace economy_scenarios
