// The screens' persistent counters and their first-start values.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "platform/headless/headless_backend.hpp"
#include "platform/storage/key_value_store.hpp"
#include "support/temp_dir.hpp"
#include "support/test_engine.hpp"
#include "ui/view_manager.hpp"

namespace aura {
namespace {

// Checks the numbers and flags that ViewManager keeps in the engine's key-value store. A launch
// adds a ViewManager and steps one frame; if ISGAMESTART is absent, that writes the values of
// kFirstStart and LASTDAY, otherwise those entries stay as they are. The accessors are static and
// take no engine, so each test builds its engine before calling them. Tests that need a second
// launch or a second reader keep the store in a temporary directory.
struct FirstStartValue {
    const char* key;
    int value;
};

// The spellings are the stored keys themselves, space included, so tidying one here would make its
// lookup miss.
constexpr FirstStartValue kFirstStart[] = {
    {"LOCK CHARACTER", 0}, {"ADS_0", 0},     {"ADS_1", 0},     {"ADS_2", 0},     {"ADS_3", 0},
    {"ADS_4", 0},          {"ADS_5", 0},     {"MAXADS_0", 10}, {"MAXADS_1", 10}, {"MAXADS_2", 10},
    {"MAXADS_3", 15},      {"MAXADS_4", 15}, {"MAXADS_5", 15}, {"QUESTS_0", 0},  {"QUESTS_1", 0},
    {"QUESTS_2", 0},       {"QUESTS_3", 0},  {"QUESTS_4", 0},  {"QUESTS_5", 0},  {"QUESTS_6", 0},
    {"TRY_CHARACTER", 0},  {"COUNTADS", 0},  {"INDEXDIALYWARD", -1}, {"ISGAMESTART", 0},
};

// Two engines built one after the other on the same directory stand for two launches of the
// installed game, since the second reads what the first stored.
std::unique_ptr<Engine> EngineOn(const testing_support::TempDir& directory) {
    platform::EngineOptions options;
    options.backend = std::make_unique<platform::HeadlessBackend>();
    options.dataDir = directory.Path();
    return std::make_unique<Engine>(std::move(options));
}

// One launch of the game as far as the counters care: a manager created and started.
void Launch(Engine& engine) {
    engine.CreateGameObject("Views")->AddComponent<ViewManager>();
    engine.Step();
}

TEST(ViewCounters, TheFirstStartWritesEveryCounter) {
    const auto engine = testing_support::MakeHeadlessEngine();
    platform::KeyValueStore& storage = engine->Storage();
    // The marker has to be missing here, or the launch would count as a later one and write
    // nothing.
    ASSERT_FALSE(storage.HasKey("ISGAMESTART"));
    Launch(*engine);
    for (const FirstStartValue& entry : kFirstStart) {
        SCOPED_TRACE(entry.key);
        ASSERT_TRUE(storage.HasKey(entry.key));
        // The fallback of -99 matches no value in the table, so a missing entry cannot pass for a
        // stored 0 or -1.
        EXPECT_EQ(storage.GetInt(entry.key, -99), entry.value);
    }
    EXPECT_EQ(storage.GetString("LASTDAY"), "10101010");
}

TEST(ViewCounters, ALaterLaunchLeavesEveryCounterAsItWas) {
    testing_support::TempDir directory;
    {
        // The inner block destroys the first engine before the second one opens the same
        // directory.
        const auto engine = EngineOn(directory);
        Launch(*engine);
        // The first launch stored 0 here, so one call makes it 1; a second round of first-start
        // writes would bring it back to 0.
        ViewManager::SetAds_17();
        ViewManager::SetQUESTS_4();
        ViewManager::Setlockchar(24);
        // Differs from the first-start value of 10, so reading 3 after the second launch shows
        // that the entry was not rewritten.
        engine->Storage().SetInt("MAXADS_0", 3);
        engine->Storage().SetString("LASTDAY", "20240102");
    }
    const auto engine = EngineOn(directory);
    Launch(*engine);
    EXPECT_EQ(ViewManager::getAds_17(), 1);
    EXPECT_EQ(ViewManager::getQUESTS_4(), 1);
    EXPECT_EQ(ViewManager::getlockchar(), 24);
    EXPECT_EQ(ViewManager::getMaxAds_11(), 3);
    EXPECT_EQ(engine->Storage().GetString("LASTDAY"), "20240102");
}

TEST(ViewCounters, AFirstStartWithTheMarkerPresentWritesNothing) {
    const auto engine = testing_support::MakeHeadlessEngine();
    // The presence of the marker decides, not its value: even a stored 0 makes the launch skip the
    // first-start writes.
    engine->Storage().SetInt("ISGAMESTART", 0);
    Launch(*engine);
    EXPECT_FALSE(engine->Storage().HasKey("MAXADS_0"));
    // After a real first start this would read 15.
    EXPECT_EQ(ViewManager::getMaxAds_24(), 0) << "a missing counter reads 0";
}

TEST(ViewCounters, EachCounterAddsOneToItsOwnEntry) {
    using Setter = void (*)();
    using Getter = int (*)();
    struct Counter {
        const char* key;
        Setter set;
        Getter get;
    };
    const Counter counters[] = {
        {"ADS_0", &ViewManager::SetAds_11, &ViewManager::getAds_11},
        {"ADS_1", &ViewManager::SetAds_12, &ViewManager::getAds_12},
        {"ADS_2", &ViewManager::SetAds_13, &ViewManager::getAds_13},
        {"ADS_3", &ViewManager::SetAds_17, &ViewManager::getAds_17},
        {"ADS_4", &ViewManager::SetAds_19, &ViewManager::getAds_19},
        {"ADS_5", &ViewManager::SetAds_24, &ViewManager::getAds_24},
        {"QUESTS_0", &ViewManager::SetQUESTS_0, &ViewManager::getQUESTS_0},
        {"QUESTS_1", &ViewManager::SetQUESTS_1, &ViewManager::getQUESTS_1},
        {"QUESTS_2", &ViewManager::SetQUESTS_2, &ViewManager::getQUESTS_2},
        {"QUESTS_3", &ViewManager::SetQUESTS_3, &ViewManager::getQUESTS_3},
        {"QUESTS_4", &ViewManager::SetQUESTS_4, &ViewManager::getQUESTS_4},
        {"QUESTS_5", &ViewManager::SetQUESTS_5, &ViewManager::getQUESTS_5},
        {"QUESTS_6", &ViewManager::SetQUESTS_6, &ViewManager::getQUESTS_6},
        {"COUNTADS", &ViewManager::SetCOUNT_ADS, &ViewManager::getCOUNT_ADS},
    };
    for (const Counter& counter : counters) {
        SCOPED_TRACE(counter.key);
        // A new engine for each row starts with an empty store, which the check on the other keys
        // below depends on.
        const auto engine = testing_support::MakeHeadlessEngine();
        platform::KeyValueStore& storage = engine->Storage();
        EXPECT_EQ(counter.get(), 0) << "a missing counter reads 0";
        counter.set();
        // The second call tells adding from setting: the entry goes 0, 1, 2, while a setter that
        // stored a fixed 1 would stop at 1.
        counter.set();
        EXPECT_EQ(counter.get(), 2);
        EXPECT_EQ(storage.GetInt(counter.key, 0), 2);
        for (const Counter& other : counters) {
            // Compares the pointers, not the text. That is enough because both loops walk the same
            // array, so a row has the same pointer only as itself.
            if (other.key != counter.key) {
                EXPECT_FALSE(storage.HasKey(other.key)) << other.key;
            }
        }
    }
}

TEST(ViewCounters, TheThresholdsReadTheirOwnEntries) {
    const auto engine = testing_support::MakeHeadlessEngine();
    Launch(*engine);
    // Entries 0 to 2 start at 10 and entries 3 to 5 at 15, so a getter reading from the wrong
    // group shows up here.
    EXPECT_EQ(ViewManager::getMaxAds_11(), 10);
    EXPECT_EQ(ViewManager::getMaxAds_12(), 10);
    EXPECT_EQ(ViewManager::getMaxAds_13(), 10);
    EXPECT_EQ(ViewManager::getMaxAds_17(), 15);
    EXPECT_EQ(ViewManager::getMaxAds_19(), 15);
    EXPECT_EQ(ViewManager::getMaxAds_24(), 15);
}

TEST(ViewCounters, BothTrialFlagPairsShareOneEntry) {
    const auto engine = testing_support::MakeHeadlessEngine();
    // Written through one pair and read through both, then the other way round, so neither pair
    // can be keeping a value of its own.
    ViewManager::SetTRYCHARACTER1(1);
    EXPECT_EQ(ViewManager::getTRYCHARACTER(), 1);
    EXPECT_EQ(ViewManager::getTRYCHARACTER1(), 1);
    ViewManager::SetTRYCHARACTER(0);
    EXPECT_EQ(ViewManager::getTRYCHARACTER1(), 0);
    EXPECT_EQ(engine->Storage().GetInt("TRY_CHARACTER", -1), 0);
}

TEST(ViewCounters, WritesSurviveTheProcessDyingWithoutAFlush) {
    testing_support::TempDir directory;
    {
        const auto engine = EngineOn(directory);
        ViewManager::SetAds_11();
        ViewManager::Setlockchar(13);
        // What a killed process leaves: only what was committed reaches a new store.
        platform::KeyValueStore reader(directory.Path());
        // The engine is still alive while the reader opens its directory, so nothing done at
        // engine shutdown can have helped these values to disk. The setters must have committed
        // them already.
        EXPECT_EQ(reader.GetInt("ADS_0", 0), 1);
        EXPECT_EQ(reader.GetInt("LOCK CHARACTER", 0), 13);
    }
}

}  // namespace
}  // namespace aura
