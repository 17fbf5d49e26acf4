// Draws every roster fighter at every power level, and every animation of both rigs at the moments that
// matter (start, wind-up, the "Hit" event, recovery, end), through the headless backend, so the looks can
// be compared side by side: set AURA_FIGHTER_GALLERY_DIR to keep the pictures (they go to a temporary
// folder otherwise). The checks only make sure each picture was made.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/character_info.hpp"
#include "platform/anim/rig_data.hpp"
#include "platform/anim/skeleton_animation.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/render/camera.hpp"
#include "platform/resource/resources.hpp"

namespace aura {
namespace {

std::filesystem::path GalleryDir() {
    const char* dir = std::getenv("AURA_FIGHTER_GALLERY_DIR");
    std::filesystem::path path = dir && *dir ? std::filesystem::path(dir)
                                             : std::filesystem::path(::testing::TempDir()) / "aura_fighter_gallery";
    std::filesystem::create_directories(path);
    return path;
}

/// One figure to draw: which rig, in which skin, holding which animation at which moment.
struct Pose {
    std::string body;
    std::string skin;
    std::string animation;
    float time = 0.0f;
};

class FighterGallery : public ::testing::Test {
protected:
    void SetUp() override {
        platform::EngineOptions options;
        options.backend = std::make_unique<platform::HeadlessBackend>();
        engine = std::make_unique<Engine>(std::move(options));
        engine->SetTimeScale(0.0f);  // each figure holds the moment it was advanced to
        GameObject* eye = engine->CreateGameObject("MainCamera");
        camera = eye->AddComponent<platform::Camera>();
        camera->background = Color::Hex(0x4a5a70);
    }

    std::shared_ptr<const platform::RigData> Rig(const std::string& body) {
        auto& rig = rigs[body];
        if (!rig) rig = platform::RigData::Load(engine->Assets().AssetRoot() / "Rigs" / (body + ".json"));
        return rig;
    }

    /// Lays `poses` out row by row, `columns` to a row, cells `cell` world units apart, and saves one frame.
    void Sheet(const std::string& file, const std::vector<Pose>& poses, int columns, Vec2 cell) {
        const int rows = (static_cast<int>(poses.size()) + columns - 1) / columns;
        // Tall enough for every row and wide enough for every column of the 16:9 shot.
        const float wide = cell.x * static_cast<float>(columns) * 0.5f * 9.0f / 16.0f;
        camera->orthographicSize = std::max(cell.y * static_cast<float>(rows) * 0.5f, wide);
        const Vec3 middle{cell.x * static_cast<float>(columns - 1) * 0.5f,
                          -cell.y * static_cast<float>(rows - 1) * 0.5f + cell.y * 0.4f, 0.0f};
        camera->transform().SetPosition(middle);
        std::vector<GameObject*> shown;
        for (std::size_t i = 0; i < poses.size(); ++i) {
            const Pose& pose = poses[i];
            if (pose.body.empty()) continue;
            GameObject* figure = engine->CreateGameObject(pose.skin + "_" + pose.animation);
            const int column = static_cast<int>(i) % columns;
            const int row = static_cast<int>(i) / columns;
            figure->transform().SetPosition({cell.x * static_cast<float>(column), -cell.y * static_cast<float>(row), 0.0f});
            auto* skeleton = figure->AddComponent<platform::SkeletonAnimation>(Rig(pose.body));
            EXPECT_TRUE(skeleton->SetSkin(pose.skin)) << pose.skin;
            skeleton->State().SetMixDuration(0.0f);
            EXPECT_TRUE(skeleton->SetAnimation(0, pose.animation, false)) << pose.animation;
            skeleton->Advance(pose.time);
            shown.push_back(figure);
        }
        engine->Step();
        const std::filesystem::path path = GalleryDir() / (file + ".png");
        engine->RequestScreenshot(path.string());
        engine->Step();
        ASSERT_TRUE(engine->LastScreenshotSucceeded()) << path;
        EXPECT_GT(std::filesystem::file_size(path), 0u);
        for (GameObject* figure : shown) engine->Destroy(figure);
        engine->Step();
    }

    std::unique_ptr<Engine> engine;
    platform::Camera* camera = nullptr;
    std::map<std::string, std::shared_ptr<const platform::RigData>> rigs;
};

TEST_F(FighterGallery, EveryFighterAtEveryLevel) {
    const auto* table = engine->Assets().LoadJson("DataTable/ConfigFighter");
    ASSERT_NE(table, nullptr);
    constexpr int kLevelColumns = 4;
    constexpr int kFightersPerSheet = 9;
    std::vector<Pose> poses;
    int sheet = 0;
    int fighters = 0;
    const auto flush = [&] {
        if (poses.empty()) return;
        Sheet("roster_" + std::to_string(sheet++), poses, kLevelColumns * 3, {40.0f, 90.0f});
        poses.clear();
    };
    for (const auto& record : table->at("records")) {
        std::string levels = record.at("level_data").get<std::string>();
        std::vector<std::string> names;
        for (std::size_t start = 0; start <= levels.size();) {
            const std::size_t end = std::min(levels.find(',', start), levels.size());
            names.push_back(levels.substr(start, end - start));
            start = end + 1;
        }
        for (int level = 0; level < kLevelColumns; ++level) {
            if (level >= static_cast<int>(names.size())) {
                poses.push_back({});  // an empty cell keeps every fighter's levels on one row
                continue;
            }
            const auto info = CharacterInfo::Load(engine->Assets(), names[static_cast<std::size_t>(level)]);
            ASSERT_TRUE(info) << names[static_cast<std::size_t>(level)];
            poses.push_back({info->body, info->animatorController, "idle_3_1", 0.3f});
        }
        if (++fighters % kFightersPerSheet == 0) flush();
    }
    flush();
}

TEST_F(FighterGallery, EveryAnimationAtItsKeyMoments) {
    for (const std::string body : {"fighter", "brute"}) {
        const auto rig = Rig(body);
        ASSERT_NE(rig, nullptr);
        std::vector<Pose> poses;
        int sheet = 0;
        int count = 0;
        for (const platform::AnimationData& animation : rig->Animations()) {
            const float d = animation.duration;
            const float strike = animation.events.empty() ? d * 0.5f : animation.events.front().time;
            for (float t : {0.0f, strike * 0.5f, strike, (strike + d) * 0.5f, d}) {
                poses.push_back({body, body == "brute" ? "Grumhal_1" : "Ardan_1", animation.name, t});
            }
            if (++count % 10 == 0) {
                Sheet(body + "_motion_" + std::to_string(sheet++), poses, 10, {80.0f, 90.0f});
                poses.clear();
            }
        }
        if (!poses.empty()) Sheet(body + "_motion_" + std::to_string(sheet), poses, 10, {80.0f, 90.0f});
    }
}

}  // namespace
}  // namespace aura
