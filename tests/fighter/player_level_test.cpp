/*
 * Checks how a fighter's HP and KI follow from its level data, the boosters and the match entry,
 * and how they change on a level up, at death and at rebirth. Boosters and the entry go in before
 * the fight is built, because the build is where they take effect. After that the tests set HP on
 * the player and read the outcome back from the player, its HUD and, when time runs out, the
 * manager.
 */
#include "fight_fixture.hpp"

namespace fighter_testing {
namespace {

aura::CharacterInfo Level(const aura::CharacterInfo& from, int maxHP, float maxKI) {
    aura::CharacterInfo level = from;
    level.maxHP = maxHP;
    level.maxKI = maxKI;
    return level;
}

aura::FightEntry Entry(aura::GameMode mode, int currentHP, bool boostHp) {
    aura::FightEntry entry;
    entry.gameMode = mode;
    entry.currentHP = currentHP;
    entry.BoostHp = boostHp;
    return entry;
}

class FighterLevels : public FightFixture {
protected:
    /// Two levels of 1000 and 1500 HP, 100 and 120 KI, on the shipped data of the first fighter.
    std::vector<aura::CharacterInfo> TwoLevels() {
        // Both levels are copies of one loaded record, so they differ in maxHP and maxKI alone.
        const auto base = aura::CharacterInfo::Load(engine->Assets(), "Ardan_1");
        EXPECT_TRUE(base.has_value());
        return {Level(*base, 1000, 100.0f), Level(*base, 1500, 120.0f)};
    }
};

// One booster combination with its expected numbers. A booster adds 30%: 1000 HP becomes 1300 and
// 100 KI becomes 130. KI starts at half its maximum, so 130 gives 65.
struct BoosterCase {
    bool upKi = false;
    bool upHp = false;
    float maxKI = 0.0f;
    float ki = 0.0f;
    int maxHP = 0;
    int hpAfterPowerUpFrom700 = 0;
    int maxHPAfterPowerUp = 0;
};

TEST_F(FighterLevels, BoostersRaiseMaximaAndTheTransformationKeepsTheDamage) {
    const BoosterCase cases[] = {
        {false, false, 100.0f, 50.0f, 1000, 700 + 1500 - 1000, 1500},
        {true, false, 130.0f, 65.0f, 1000, 700 + 1500 - 1000, 1500},
        {false, true, 100.0f, 50.0f, 1300, 700 + 1950 - 1300, 1950},
        {true, true, 130.0f, 65.0f, 1300, 1350, 1950},
    };
    for (const BoosterCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "UPKI " << c.upKi << " UPHP " << c.upHp);
        // Each case needs a fresh setup, or an earlier booster would still count: the third case
        // expects 100 KI right after one that raised it to 130.
        SetUp();
        if (c.upKi) SetBooster(aura::PlayerControl::kBoostKiKey);
        if (c.upHp) SetBooster(aura::PlayerControl::kBoostHpKey);
        BuildFightWith(TwoLevels());
        EXPECT_FLOAT_EQ(player->maxKI, c.maxKI);
        EXPECT_FLOAT_EQ(player->KI(), c.ki);
        EXPECT_EQ(player->maxHP, c.maxHP);
        EXPECT_EQ(player->HP(), c.maxHP);
        EXPECT_EQ(gui->p1Hub->HpText(), std::to_string(c.maxHP) + "/" + std::to_string(c.maxHP))
            << "the setters drive the HUD";

        // A level up must keep the missing HP, not the ratio: 1000 - 700 and 1500 - 1200 are both
        // 300. With the HP booster the gap is 600 on both sides.
        player->SetHP(700);
        const float ki = player->KI();
        player->PowerUpLevel();
        EXPECT_EQ(player->maxHP, c.maxHPAfterPowerUp);
        EXPECT_EQ(player->HP(), c.hpAfterPowerUpFrom700);
        EXPECT_FLOAT_EQ(player->maxKI, c.upKi ? 156.0f : 120.0f);
        EXPECT_FLOAT_EQ(player->KI(), ki) << "a level up leaves KI as it was";
    }
}

TEST_F(FighterLevels, SurvivalCarriesHpOverAndTheHpBoosterDoublesIt) {
    struct Case {
        aura::FightEntry entry;
        int hp = 0;
    };
    // Carried HP counts in SURVIVAL and only above 0; a carried 0 or VERSUS starts at the level's
    // full 1000. The booster doubles 420 to 840, which still fits under the maximum.
    const Case cases[] = {
        {Entry(aura::GameMode::SURVIVAL, 420, true), 840},
        {Entry(aura::GameMode::SURVIVAL, 420, false), 420},
        {Entry(aura::GameMode::SURVIVAL, 0, true), 1000},
        {Entry(aura::GameMode::VERSUS, 420, true), 1000},
    };
    for (const Case& c : cases) {
        SetUp();
        BuildFightWith(TwoLevels(), c.entry);
        EXPECT_EQ(player->HP(), c.hp);
        EXPECT_EQ(player->maxHP, 1000) << "the maximum stays the level's";
    }
}

TEST_F(FighterLevels, TrainingIsReadFromTheMode) {
    BuildFightWith(TwoLevels(), Entry(aura::GameMode::TRANING, 0, false));
    EXPECT_TRUE(player->isTraining());
}

// Ten frames of drain take 55 of the 60 HP, and the eleventh takes at least the last 5. Death then
// has to reach the state, the manager, the GUI and the opponent's win count within that same
// frame.
TEST_F(FighterLevels, TheTimeOutDrainKillsSixtyHpInTheEleventhFrame) {
    BuildFight();
    StartFight();
    Step();
    player->SetHP(60);
    aura::InGameGUI::EndTIme = true;
    Step(10);
    EXPECT_EQ(player->HP(), 60 - 55);
    EXPECT_FALSE(player->isDead());
    Step();
    EXPECT_TRUE(player->isDead());
    EXPECT_EQ(player->currentState, player->deadState.get());
    EXPECT_EQ(manager->endedWithWin, std::optional<bool>(false));
    EXPECT_EQ(gui->endedWithPlayerWin, std::optional<bool>(false));
    EXPECT_EQ(opponent->wins, 1);
    EXPECT_FLOAT_EQ(gui->p1Hub->HpFill(), 0.0f);
}

// Death happens inside SetHP(0) itself, with no frame stepped in between. Reborn gives back half
// the maximum, rounded down by the integer division.
TEST_F(FighterLevels, HpSetterEmptiesTheBarOnlyThroughDeath) {
    BuildFight();
    player->SetHP(1);
    EXPECT_EQ(gui->p1Hub->HpText(), "1/" + std::to_string(player->maxHP));
    EXPECT_FALSE(player->isDead());
    player->SetHP(0);
    EXPECT_TRUE(player->isDead());
    EXPECT_FLOAT_EQ(gui->p1Hub->HpFill(), 0.0f);
    player->Reborn();
    EXPECT_FALSE(player->isDead());
    EXPECT_EQ(player->HP(), player->maxHP / 2);
}

TEST_F(FighterLevels, TheFighterIsNamedAfterItsFirstLevelAndWearsItsSkin) {
    BuildFight();
    EXPECT_EQ(player->gameObject().name(), "Player_Ardan");
    EXPECT_EQ(player->animator->skeleton->SkinName(), "Ardan_1");
    player->PowerUpLevel();
    EXPECT_EQ(player->animator->skeleton->SkinName(), "Ardan_2");
}

}  // namespace
}  // namespace fighter_testing
