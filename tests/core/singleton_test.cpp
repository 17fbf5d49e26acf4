// The two singleton forms and the global constants.
#include <gtest/gtest.h>

#include "core/game_config.hpp"
#include "core/singleton.hpp"
#include "core/singleton_mono.hpp"
#include "support/test_engine.hpp"

namespace aura {
namespace {

// Exercises the two singleton forms against an engine made fresh in each singleton test, then the
// formatting of resource paths. ScoreKeeper is a component found in the scene, or given a holder
// object of its own when none is there, so object counts and pointers show which of the two
// happened. Ledger is a plain struct, and its counter shows whether state survives. Both depend on
// the engine's lifetime, so the tests end one engine before making the next.
class ScoreKeeper : public SingletonMono<ScoreKeeper> {};

struct Ledger : Singleton<Ledger> {
    int entries = 0;
};

TEST(SingletonMonoTest, CreatesANamedHolderWhenNoInstanceExists) {
    auto engine = testing_support::MakeHeadlessEngine();
    ScoreKeeper* keeper = ScoreKeeper::I();
    ASSERT_NE(keeper, nullptr);
    EXPECT_EQ(keeper->gameObject().name(), "[@ScoreKeeper]");
    EXPECT_EQ(ScoreKeeper::I(), keeper) << "cached";
    EXPECT_EQ(engine->ObjectCount(), 1);
}

TEST(SingletonMonoTest, FindsTheFirstActiveInstanceInTheScene) {
    auto engine = testing_support::MakeHeadlessEngine();
    GameObject* sleeping = engine->CreateGameObject("sleeping");
    sleeping->AddComponent<ScoreKeeper>();
    // The inactive keeper is created before the others, so a lookup that ignored activity would
    // return it instead of first.
    sleeping->SetActive(false);
    ScoreKeeper* first = engine->CreateGameObject("first")->AddComponent<ScoreKeeper>();
    engine->CreateGameObject("second")->AddComponent<ScoreKeeper>();
    EXPECT_EQ(ScoreKeeper::I(), first);
}

TEST(SingletonMonoTest, ADestroyedInstanceIsReplacedAndANewEngineStartsEmpty) {
    auto engine = testing_support::MakeHeadlessEngine();
    ScoreKeeper* keeper = ScoreKeeper::I();
    engine->Destroy(&keeper->gameObject());
    // The step comes between the destruction and the next lookup, so the count of 1 below covers
    // the replacement's holder alone.
    engine->Step();
    ScoreKeeper* again = ScoreKeeper::I();
    EXPECT_TRUE(Ref<ScoreKeeper>(again));
    EXPECT_EQ(engine->ObjectCount(), 1);
    engine.reset();
    auto next = testing_support::MakeHeadlessEngine();
    EXPECT_EQ(next->ObjectCount(), 0);
    ScoreKeeper::I();
    EXPECT_EQ(next->ObjectCount(), 1);
}

TEST(SingletonTest, OneInstancePerEngineLife) {
    auto engine = testing_support::MakeHeadlessEngine();
    Ledger::I().entries = 3;
    EXPECT_EQ(&Ledger::I(), &Ledger::I());
    EXPECT_EQ(Ledger::I().entries, 3);
    // Ending the engine must drop the 3 stored above, so that the next Ledger starts again from
    // its initializer, 0.
    engine.reset();
    auto next = testing_support::MakeHeadlessEngine();
    EXPECT_EQ(Ledger::I().entries, 0);
}

TEST(GameConfigTest, ResourcePathsReplaceTheirPlaceholder) {
    struct Case {
        std::string_view pattern;
        std::string_view name;
        std::string expected;
    };
    // The last case expects a result without its name, x, while the others end in theirs.
    for (const Case& c : {Case{GameConfig::MAP_PATH, "Ruins", "Map/Ruins"},
                          Case{GameConfig::FIGHETR_CONFIG_PATH, "Kaito_1", "CharacterInfo/Kaito_1"},
                          Case{GameConfig::INTRO_PATH, "Kaito", "UI/Intro/Kaito"},
                          Case{GameConfig::INGAME_AVATAR_PATH, "Kaito", "UI/MenuAvatar/Kaito"},
                          Case{GameConfig::NPC_TEMPLATE_PATH, "x", "Characters/AI"}}) {
        EXPECT_EQ(FormatPath(c.pattern, c.name), c.expected);
    }
    EXPECT_EQ(GameConfig::MAX_ATK_COMBO, 4);
    EXPECT_EQ(GameConfig::CASINO_TIME_COOLDOWN, 900);
    EXPECT_EQ(GameConfig::EFFECT_POOL_NAME, "InGameEffect");
}

}  // namespace
}  // namespace aura
