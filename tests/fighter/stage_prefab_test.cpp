#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "fighter/map_info.hpp"
#include "fighter/scroll_texture.hpp"
#include "fighter/stage_layer.hpp"
#include "fighter/stage_prefab.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/resource/resources.hpp"
#include "support/log_capture.hpp"
#include "support/test_engine.hpp"

namespace aura {
namespace {

using Json = nlohmann::ordered_json;
using platform::LogLevel;

std::vector<StageLayer*> Layers(GameObject& stage) {
    GameObject* layers = stage.FindChild("Layers");
    return layers ? layers->GetComponentsInChildren<StageLayer>() : std::vector<StageLayer*>{};
}

TEST(StagePrefabTest, EveryShippedStageBuildsATaggedStageWithItsBounds) {
    auto engine = testing_support::MakeHeadlessEngine();
    testing_support::LogCapture log;
    StagePrefab::RegisterAll(*engine);
    const std::vector<std::string> paths = engine->Assets().ListJson("Map");
    ASSERT_GE(paths.size(), 3u);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(engine->Assets().HasPrefab(path));
        GameObject* stage = engine->Assets().Instantiate(path);
        ASSERT_NE(stage, nullptr);
        EXPECT_TRUE(stage->CompareTag("MAP"));
        const Json& json = *engine->Assets().LoadJson(path);
        const auto* info = stage->GetComponent<MapInfo>();
        ASSERT_NE(info, nullptr);
        EXPECT_FLOAT_EQ(info->left, json["mapInfo"]["left"].get<float>());
        EXPECT_FLOAT_EQ(info->right, json["mapInfo"]["right"].get<float>());
        EXPECT_FLOAT_EQ(info->sky, json["mapInfo"]["sky"].get<float>());
        EXPECT_FLOAT_EQ(info->ground, json["mapInfo"]["ground"].get<float>());
        ASSERT_TRUE(info->p1SpawmPoint);
        ASSERT_TRUE(info->p2SpawmPoint);
        EXPECT_EQ(MapInfo::SpawnPosition(info->p1SpawmPoint, {}),
                  Vec3(json["p1SpawmPoint"]["x"].get<float>(), json["p1SpawmPoint"]["y"].get<float>()));
        EXPECT_EQ(MapInfo::SpawnPosition(info->p2SpawmPoint, {}),
                  Vec3(json["p2SpawmPoint"]["x"].get<float>(), json["p2SpawmPoint"]["y"].get<float>()));
        const std::vector<StageLayer*> layers = Layers(*stage);
        ASSERT_EQ(layers.size(), json["layers"].size());
        for (std::size_t i = 1; i < layers.size(); ++i) {
            EXPECT_LT(layers[i - 1]->sortingOrder, layers[i]->sortingOrder) << "back to front";
            EXPECT_LT(layers[i]->sortingOrder, 0) << "behind the fighters";
            EXPECT_FALSE(layers[i]->art.triangles.empty()) << layers[i]->gameObject().name();
        }
        engine->Destroy(stage);
        engine->Step();
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Last();
}

TEST(StagePrefabTest, FindAnswersTheStageAndNoneWithout) {
    auto engine = testing_support::MakeHeadlessEngine();
    EXPECT_EQ(MapInfo::Find(*engine), nullptr);
    GameObject* stage = StagePrefab::Build(*engine, "Map/Outerspace");
    EXPECT_EQ(MapInfo::Find(*engine), stage->GetComponent<MapInfo>());
}

TEST(StagePrefabTest, MissingAssetGivesAPlayableDefaultStage) {
    auto engine = testing_support::MakeHeadlessEngine();
    testing_support::LogCapture log;
    GameObject* stage = StagePrefab::Build(*engine, "Map/Nowhere");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Map/Nowhere"));
    ASSERT_NE(stage, nullptr);
    EXPECT_TRUE(stage->CompareTag("MAP"));
    const auto* info = stage->GetComponent<MapInfo>();
    EXPECT_FLOAT_EQ(info->left, -420.0f);
    EXPECT_FLOAT_EQ(info->ground, -90.0f);
    EXPECT_EQ(MapInfo::SpawnPosition(info->p1SpawmPoint, {}), Vec3(-90, -90));
    ASSERT_EQ(Layers(*stage).size(), 1u);
    EXPECT_EQ(Layers(*stage)[0]->art.fill, StageLayerFill::View);
}

TEST(StagePrefabTest, MalformedMembersAreReportedAndLeftOut) {
    platform::EngineOptions options;
    options.backend = std::make_unique<platform::HeadlessBackend>();
    options.assetDir = TEST_DATA_DIR;
    Engine engine(std::move(options));
    testing_support::LogCapture log;
    StagePrefab::RegisterAll(engine);
    GameObject* stage = engine.Assets().Instantiate("Map/Broken");
    ASSERT_NE(stage, nullptr);

    const auto* info = stage->GetComponent<MapInfo>();
    EXPECT_FLOAT_EQ(info->left, -300.0f);
    EXPECT_FLOAT_EQ(info->sky, 260.0f) << "a non-numeric bound keeps its default";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "mapInfo.sky"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "p2SpawmPoint"));
    EXPECT_EQ(MapInfo::SpawnPosition(info->p2SpawmPoint, {}), Vec3(90, -80));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "layers[1] shape \"cloud\""));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "layers[2] color"));

    const std::vector<StageLayer*> layers = Layers(*stage);
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(layers[0]->gameObject().name(), "sky");
    EXPECT_EQ(layers[1]->gameObject().name(), "floor");
    EXPECT_NE(layers[1]->GetComponent<ScrollTexture>(), nullptr) << "the layer asked for a scroll";
}

}  // namespace
}  // namespace aura
