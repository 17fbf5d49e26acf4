// A fight mid-way, rendered through the headless backend as a player would see it: the autopilot plays
// the player's fighter against the shipped computer opponent. Set AURA_FIGHT_SHOTS to a folder to keep
// the pictures for a look; otherwise they go to a temporary folder and are removed.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "fight_scene_fixture.hpp"
#include "fighter/autopilot.hpp"
#include "support/temp_dir.hpp"

namespace fighter_testing {
namespace {

namespace fs = std::filesystem;

class FightSceneScreenshot : public FightSceneFixture {};

TEST_F(FightSceneScreenshot, AFightMidWayAtTheReferenceAndAWidePhoneCanvas) {
    testing_support::TempDir temp;
    const char* keep = std::getenv("AURA_FIGHT_SHOTS");
    const fs::path out = keep && *keep ? fs::path(keep) : temp.Path();
    fs::create_directories(out);

    struct Shot {
        const char* name;
        platform::HeadlessBackendOptions screen;
    };
    for (const Shot& shot : {Shot{"fight_1280x720.png", {1280, 720}}, Shot{"fight_1560x720.png", {1560, 720}}}) {
        SCOPED_TRACE(shot.name);
        MakeEngine(shot.screen);
        match->player = 0;
        match->npc = 2;
        match->map = 0;
        match->enemyAILv = 3;
        BuildScene();
        StepThroughOpening();
        ASSERT_NE(Player(), nullptr);
        engine->CreateGameObject("Autopilot")->AddComponent<aura::Autopilot>()->Drive(*Player(), {});

        // Mid-way: both fighters have taken some blows (or ten seconds have gone by).
        const int playerFull = Player()->HP();
        const int npcFull = Npc()->HP();
        for (int i = 0; i < 10 * kFrameRate; ++i) {
            Step();
            if (Player()->HP() < playerFull && Npc()->HP() < npcFull) break;
        }
        EXPECT_FALSE(Player()->isDead() || Npc()->isDead()) << "still fighting";

        const fs::path file = out / shot.name;
        engine->RequestScreenshot(file.string());
        Step();
        EXPECT_TRUE(engine->LastScreenshotSucceeded());
        EXPECT_TRUE(fs::exists(file));
    }
}

}  // namespace
}  // namespace fighter_testing
