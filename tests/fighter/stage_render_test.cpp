// Renders every shipped stage to PNG through the headless backend, as a player would see it at the
// start of a fight and with the camera pushed to each edge of the stage (the fighters fly, so the top
// too), at the reference 16:9 canvas and at a 19.5:9 phone's. Set AURA_STAGE_SHOTS to a folder to keep
// the pictures for a look; otherwise they go to a temporary folder and are removed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "fighter/camera_fx_handle.hpp"
#include "fighter/stage_prefab.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/resource/resources.hpp"
#include "support/temp_dir.hpp"

namespace aura {
namespace {

namespace fs = std::filesystem;

TEST(StageRenderTest, EveryStageRendersAtTheStartAndAtTheEdges) {
    testing_support::TempDir temp;
    const char* keep = std::getenv("AURA_STAGE_SHOTS");
    const fs::path out = keep && *keep ? fs::path(keep) : temp.Path();
    fs::create_directories(out);

    struct View {
        const char* suffix;
        Vec2 p1, p2;
    };
    // Fighters close together keep the close zoom; far apart they switch to the wide one.
    const View views[] = {{"start", {-90, -90}, {90, -90}},     {"left", {-420, -90}, {-380, -90}},
                          {"right", {380, -90}, {420, -90}},    {"up", {-40, 260}, {40, 240}},
                          {"wide", {150, 60}, {400, -90}},      {"wide_left_up", {-420, 260}, {-200, 120}},
                          {"wide_right", {160, -90}, {420, -90}}};
    for (const int width : {1280, 1560}) {
        platform::EngineOptions options;
        options.backend = std::make_unique<platform::HeadlessBackend>(platform::HeadlessBackendOptions{width, 720});
        Engine engine(std::move(options));
        StagePrefab::RegisterAll(engine);
        for (const std::string& path : engine.Assets().ListJson("Map")) {
            for (const View& view : views) {
                GameObject* stage = engine.Assets().Instantiate(path);
                CameraFxHandle* rig = CameraFxHandle::CreateRig(engine);
                GameObject* p1 = engine.CreateGameObject("P1");
                GameObject* p2 = engine.CreateGameObject("P2");
                p1->transform().localPosition = view.p1;
                p2->transform().localPosition = view.p2;
                rig->SetP(p1->transform(), p2->transform());
                for (int i = 0; i < 60; ++i) engine.Step();

                const std::string name =
                    path.substr(path.find('/') + 1) + "_" + view.suffix + "_" + std::to_string(width) + ".png";
                engine.RequestScreenshot((out / name).string());
                engine.Step();
                EXPECT_TRUE(engine.LastScreenshotSucceeded()) << name;
                EXPECT_TRUE(fs::exists(out / name)) << name;
                for (GameObject* o : {stage, &rig->gameObject(), p1, p2}) engine.Destroy(o);
                engine.Step();
            }
        }
    }
}

}  // namespace
}  // namespace aura
