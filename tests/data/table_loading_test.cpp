// The start-up loading of the five data tables, frame by frame, against a private copy of the shipped
// tables so a test can take one away.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "data/config_data_manager.hpp"
#include "platform/headless/headless_backend.hpp"
#include "support/log_capture.hpp"
#include "support/temp_dir.hpp"

namespace aura {
namespace {

namespace fs = std::filesystem;

class TableLoadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(assets.Path() / "DataTable");
        for (const char* table :
             {"ConfigBattleMap", "ConfigFighter", "ConfigAI", "ConfigGameMode", "ConfigDailyMission"}) {
            fs::copy_file(fs::path(AURA_ASSET_DIR) / "DataTable" / (std::string(table) + ".json"), TablePath(table));
        }
    }

    fs::path TablePath(const std::string& table) const { return assets.Path() / "DataTable" / (table + ".json"); }

    /// Builds the engine over the copy and starts loading; the callback notes the frame it ran in.
    void StartLoading() {
        platform::EngineOptions options;
        options.backend = std::make_unique<platform::HeadlessBackend>();
        options.assetDir = assets.Path();
        engine = std::make_unique<Engine>(std::move(options));
        manager = engine->CreateGameObject("ConfigDataManager")->AddComponent<ConfigDataManager>();
        Engine* running = engine.get();
        manager->Init([this, running] {
            ++calls;
            calledInFrame = running->Time().frameCount;
        });
    }

    testing_support::TempDir assets;
    std::unique_ptr<Engine> engine;
    ConfigDataManager* manager = nullptr;
    int calls = 0;
    std::optional<std::int64_t> calledInFrame;
};

TEST_F(TableLoadingTest, AllTablesPresentCallsBackInTheFrameOfTheLastLoad) {
    StartLoading();
    // Every table loads synchronously in the frame of its step, so the whole chain runs inside Init.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(calledInFrame, engine->Time().frameCount);
    EXPECT_TRUE(ConfigDataManager::configBattleMap);
    EXPECT_TRUE(ConfigDataManager::configFighter);
    EXPECT_TRUE(ConfigDataManager::configAI);
    EXPECT_TRUE(ConfigDataManager::configGameMode);
    EXPECT_TRUE(ConfigDataManager::configDailyMission);
    EXPECT_EQ(ConfigDataManager::configFighter->records.size(), 37u);
    for (int frame = 0; frame < 3; ++frame) engine->Step();
    EXPECT_EQ(calls, 1) << "the callback runs once";
}

TEST_F(TableLoadingTest, AMissingTableKeepsStartUpWaitingAndNamesIt) {
    fs::remove(TablePath("ConfigAI"));
    testing_support::LogCapture log;
    StartLoading();
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "DataTable/ConfigAI"));
    EXPECT_TRUE(ConfigDataManager::configFighter) << "the steps before it ran";
    EXPECT_FALSE(ConfigDataManager::configGameMode) << "the steps after it wait";

    // The load is not repeated: the file turning up later does not unblock the chain.
    fs::copy_file(fs::path(AURA_ASSET_DIR) / "DataTable" / "ConfigAI.json", TablePath("ConfigAI"));
    for (int frame = 0; frame < 10; ++frame) engine->Step();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(ConfigDataManager::configAI);

    // Filling the slot lets the routine go on in the next frame, which loads the rest and calls back.
    ConfigDataManager::configAI.Set(std::make_shared<ConfigAI>());
    engine->Step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(calledInFrame, engine->Time().frameCount) << "called back in the frame just stepped";
    EXPECT_TRUE(ConfigDataManager::configGameMode);
    EXPECT_TRUE(ConfigDataManager::configDailyMission);
}

TEST_F(TableLoadingTest, ATableAssetOfAnotherTypeStoresNothing) {
    fs::copy_file(TablePath("ConfigFighter"), TablePath("ConfigBattleMap"), fs::copy_options::overwrite_existing);
    testing_support::LogCapture log;
    StartLoading();
    EXPECT_FALSE(ConfigDataManager::configBattleMap);
    EXPECT_FALSE(ConfigDataManager::configFighter) << "start-up waits at the first step";
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "DataTable/ConfigBattleMap"));
    engine->Step();
    EXPECT_EQ(calls, 0);
}

TEST_F(TableLoadingTest, ANewEngineStartsWithEmptySlots) {
    StartLoading();
    ASSERT_TRUE(ConfigDataManager::configFighter);
    engine.reset();
    auto fresh = std::make_unique<Engine>([] {
        platform::EngineOptions options;
        options.backend = std::make_unique<platform::HeadlessBackend>();
        return options;
    }());
    EXPECT_FALSE(ConfigDataManager::configFighter);
    EXPECT_FALSE(ConfigDataManager::configAI);
}

}  // namespace
}  // namespace aura
