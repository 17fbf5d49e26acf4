/*
 * Builds whole stages from map JSON, both shipped assets and faulty ones, and compares the
 * resulting game objects with the data. Each test makes its own engine; those that check errors
 * start a LogCapture before any stage is registered or built, so that no report is missed.
 * StagePrefab turns the asset into a stage object, whose "Layers" child is then read back and, for
 * the shipped stages, paired by index with the asset's entries.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "fighter/map_info.hpp"
#include "fighter/parallax.hpp"
#include "fighter/rotate.hpp"
#include "fighter/scroll_texture.hpp"
#include "fighter/stage_layer.hpp"
#include "fighter/stage_prefab.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/resource/resources.hpp"
#include "support/log_capture.hpp"
#include "support/temp_dir.hpp"
#include "support/test_engine.hpp"

namespace aura {
namespace {

using Json = nlohmann::ordered_json;
using platform::LogLevel;

// Answers an empty list when there is no "Layers" child, so that shows up as a wrong count in the
// caller instead of a null dereference. Callers rely on the list being in asset order, back to
// front, and must not use the pointers once the stage is destroyed.
std::vector<StageLayer*> Layers(GameObject& stage) {
    GameObject* layers = stage.FindChild("Layers");
    return layers ? layers->GetComponentsInChildren<StageLayer>() : std::vector<StageLayer*>{};
}

TEST(StagePrefabTest, EveryShippedStageBuildsATaggedStageWithItsBounds) {
    auto engine = testing_support::MakeHeadlessEngine();
    testing_support::LogCapture log;
    StagePrefab::RegisterAll(*engine);
    const std::vector<std::string> paths = engine->Assets().ListJson("Map");
    // Guards against an empty folder, with which the loop below would check nothing and pass.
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
        // Starts at 1 because each layer is compared with the one behind it. The sky at index 0
        // escapes the triangle check, since View art has none; its order is still below 0, being
        // less than that of layer 1.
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
    // Bounds fall back one by one: left keeps the file's -300 instead of the default -420,
    // although sky is refused.
    EXPECT_FLOAT_EQ(info->left, -300.0f);
    EXPECT_FLOAT_EQ(info->sky, 260.0f) << "a non-numeric bound keeps its default";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "mapInfo.sky"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "p2SpawmPoint"));
    EXPECT_EQ(MapInfo::SpawnPosition(info->p2SpawmPoint, {}), Vec3(90, -80));
    // The reports count from zero in the asset's array, not in the built list. Entries 1 and 2 are
    // dropped and later ones close up, so the built layers[1] is the floor.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "layers[1] shape \"cloud\""));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "layers[2] color"));

    const std::vector<StageLayer*> layers = Layers(*stage);
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(layers[0]->gameObject().name(), "sky");
    EXPECT_EQ(layers[1]->gameObject().name(), "floor");
    EXPECT_NE(layers[1]->GetComponent<ScrollTexture>(), nullptr) << "the layer asked for a scroll";
}

/// Each layer carries exactly the behaviours its entry names, with the speeds it gives; each stage has
/// a sky, layers at several depths in front of it and at least one thing that moves.
TEST(StagePrefabTest, EveryShippedStageBuildsItsLayersWithTheBehavioursItsDataNames) {
    auto engine = testing_support::MakeHeadlessEngine();
    testing_support::LogCapture log;
    StagePrefab::RegisterAll(*engine);
    for (const std::string& path : engine->Assets().ListJson("Map")) {
        SCOPED_TRACE(path);
        GameObject* stage = engine->Assets().Instantiate(path);
        const Json& entries = (*engine->Assets().LoadJson(path))["layers"];
        const std::vector<StageLayer*> layers = Layers(*stage);
        // Layers and entries are paired by index from here on, so the counts must match first.
        ASSERT_EQ(layers.size(), entries.size());
        int moving = 0;
        // A set, so layers sharing a parallax count once: 0.2, 0.2, 0.5 and 1 would give three
        // depths, short of the four wanted below. View layers are not counted.
        std::set<float> depths;
        for (std::size_t i = 0; i < layers.size(); ++i) {
            const Json& entry = entries[i];
            GameObject& object = layers[i]->gameObject();
            SCOPED_TRACE(object.name());
            EXPECT_EQ(object.name(), entry["name"].get<std::string>());
            const auto* drift = object.GetComponent<Parallax>();
            const auto* scroll = object.GetComponent<ScrollTexture>();
            const auto* rotate = object.GetComponent<Rotate>();
            // For drift and scroll the mere presence of the key calls for the component, even at
            // speed 0. For rotate the value decides, so "rotate": false and no key at all both
            // mean no Rotate.
            EXPECT_EQ(drift != nullptr, entry.contains("drift"));
            EXPECT_EQ(scroll != nullptr, entry.contains("scroll"));
            EXPECT_EQ(rotate != nullptr, entry.value("rotate", false));
            if (drift) {
                EXPECT_FLOAT_EQ(drift->speed, entry["drift"].get<float>());
            }
            if (scroll) {
                EXPECT_FLOAT_EQ(scroll->scrollSpeed, entry["scroll"].get<float>());
            }
            moving += (drift ? 1 : 0) + (scroll ? 1 : 0) + (rotate ? 1 : 0);
            if (layers[i]->art.fill != StageLayerFill::View) depths.insert(layers[i]->art.parallax);
        }
        EXPECT_EQ(layers.front()->art.fill, StageLayerFill::View) << "the sky is at the back";
        EXPECT_GE(depths.size(), 4u) << "far, middle and near layers in front of the sky, and the floor";
        EXPECT_GE(moving, 1) << "something drifts or turns";

        // Game time moves what the data asked to move, and only that.
        std::vector<Vec2> offsets;
        std::vector<float> widths;
        for (const StageLayer* layer : layers) {
            offsets.push_back(layer->textureOffset);
            widths.push_back(layer->transform().localScale.x);
        }
        for (int frame = 0; frame < 15; ++frame) engine->Step();
        for (std::size_t i = 0; i < layers.size(); ++i) {
            const Json& entry = entries[i];
            SCOPED_TRACE(entry["name"].get<std::string>());
            // A layer with speed 0 has its component but must not slide, so the value decides
            // here, not the key. With drift 0 and scroll 0.1 this is true; with neither key both
            // default to 0.0 and it is false.
            const bool slides = entry.value("drift", 0.0) != 0.0 || entry.value("scroll", 0.0) != 0.0;
            // The check runs both ways: a layer that should slide must have moved in x, and one
            // that should not must hold exactly the same offset.
            EXPECT_EQ(layers[i]->textureOffset.x != offsets[i].x, slides);
            // Rotate shows itself as a changing x scale, not as an angle, which is why the widths
            // were saved.
            EXPECT_EQ(layers[i]->transform().localScale.x != widths[i], entry.value("rotate", false));
        }
        engine->Destroy(stage);
        engine->Step();
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Last();
}

TEST(StagePrefabTest, AMalformedBehaviourIsReportedAndTheLayerStaysStill) {
    // Declared before the engine so that it is destroyed after it: the asset folder outlives the
    // engine reading from it.
    testing_support::TempDir assets;
    std::filesystem::create_directories(assets.Path() / "Map");
    // The folder has to exist first, as ofstream creates files but not directories. The stream is
    // a temporary, closed at the end of this statement, so the file is complete on disk before the
    // engine reads it.
    std::ofstream(assets.Path() / "Map" / "Odd.json") << R"({
      "mapInfo": {"left": -300.0, "right": 300.0, "sky": 260.0, "ground": -80.0},
      "p1SpawmPoint": {"x": -50.0, "y": -80.0}, "p2SpawmPoint": {"x": 50.0, "y": -80.0},
      "layers": [
        {"name": "sky", "shape": "gradient", "top": "#000010", "bottom": "#202040", "scroll": 0.2},
        {"name": "haze", "shape": "fog", "parallax": 0.3, "color": "#808080", "top": 0, "bottom": -40,
         "scroll": "slow"},
        {"name": "rock", "shape": "rock", "parallax": 0.3, "x": 0, "y": 50, "radius": 10, "color": "#808080",
         "rotate": "yes", "drift": [1]},
        {"name": "far_rock", "shape": "rock", "parallax": 0.2, "x": 0, "y": 50, "radius": 10, "color": "#808080",
         "rotate": false}
      ]})";
    platform::EngineOptions options;
    options.backend = std::make_unique<platform::HeadlessBackend>();
    options.assetDir = assets.Path().string();
    Engine engine(std::move(options));
    testing_support::LogCapture log;
    GameObject* stage = StagePrefab::Build(engine, "Map/Odd");

    EXPECT_TRUE(log.Contains(LogLevel::Error, "Map/Odd: layers[1] scroll"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Map/Odd: layers[2] rotate"));
    // Both bad members of entry 2 are reported, so the first refusal does not end the reading of
    // that entry.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Map/Odd: layers[2] drift"));
    // The exact count shows that nothing else is reported: scroll as a string, rotate as a string
    // and drift as an array give one error each, while the sky's scroll of 0.2 and far_rock's
    // rotate of false give none.
    EXPECT_EQ(log.Count(LogLevel::Error), 3) << log.Last();
    const std::vector<StageLayer*> layers = Layers(*stage);
    ASSERT_EQ(layers.size(), 4u) << "a bad behaviour does not cost the layer";
    EXPECT_NE(layers[0]->GetComponent<ScrollTexture>(), nullptr);
    EXPECT_EQ(layers[1]->GetComponent<ScrollTexture>(), nullptr);
    EXPECT_EQ(layers[2]->GetComponent<Rotate>(), nullptr);
    EXPECT_EQ(layers[2]->GetComponent<Parallax>(), nullptr);
    EXPECT_EQ(layers[3]->GetComponent<Rotate>(), nullptr);
}

}  // namespace
}  // namespace aura
