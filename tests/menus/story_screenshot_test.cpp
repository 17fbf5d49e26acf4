// Renders the story screens at the reference 16:9 canvas and at a 19.5:9 phone's, so their look can be
// checked by eye: the map's chapter pages, the opponent panel, the story fighter list, the stage picker
// and the fight's chapter backdrops. The PNGs go to $AURA_STORY_SHOTS when it is set (kept), otherwise to
// a temporary folder (removed).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "fighter/stage_prefab.hpp"
#include "menus/change_map.hpp"
#include "menus/change_map_prefab.hpp"
#include "menus/map_story.hpp"
#include "menus/story_widgets.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/image.hpp"
#include "story_harness.hpp"
#include "support/temp_dir.hpp"

namespace aura {
namespace {

namespace fs = std::filesystem;
using story_testing::StoryHarness;
using story_testing::StoryOptions;

// Canvas widths. At a height of 720, 1280 gives 16:9 and 1560 gives 19.5:9.
constexpr int kWidths[] = {1280, 1560};

// Returns the folder for the pictures and creates it if needed. An empty variable counts as unset.
// The fallback path belongs to `fallback`, so the caller must keep that object alive until the
// last picture is written.
fs::path ShotFolder(const testing_support::TempDir& fallback) {
    const char* kept = std::getenv("AURA_STORY_SHOTS");
    fs::path folder = kept && *kept ? fs::path(kept) : fallback.Path();
    fs::create_directories(folder);
    return folder;
}

void Capture(Engine& engine, const fs::path& file) {
    // This only places the request. The picture is taken during the following Step, so success and
    // the file can be checked only after it. The checks are not fatal, so one failed picture does
    // not stop the rest.
    engine.RequestScreenshot(file.string());
    engine.Step();
    EXPECT_TRUE(engine.LastScreenshotSucceeded()) << file;
    EXPECT_TRUE(fs::exists(file)) << file;
}

// `name` goes into the file name and also picks the extra steps taken after the map is up.
// `arrange` runs before Enter, because the map reads stored progress as it is entered.
struct Shot {
    std::string name;
    std::function<void(StoryHarness&)> arrange;
};

/// Some progress on the map: levels open up to `furthest`, a few stars along the way.
void Progress(StoryHarness& h, int furthest) {
    h.Storage().SetInt(GameManager::kStoryLevelKey, furthest);
    h.Storage().SetInt(GameManager::kStoryNowKey, furthest);
    // Stops short of the furthest level, which therefore shows no stars. The patterns overlap to
    // give a mixture: level 0 earns three, level 1 one, and levels 2 and 3 two each.
    for (int level = 0; level < furthest; ++level) {
        h.Storage().SetInt("USEBOTTERSTORY_" + std::to_string(level), 0);
        if (level % 2 == 0) h.Storage().SetInt("HP_80_" + std::to_string(level), 0);
        if (level % 3 == 0) h.Storage().SetInt("MINUTE3_" + std::to_string(level), 0);
    }
}

TEST(StoryScreenshots, TheStoryScreensRenderAtBothAspects) {
    const std::vector<Shot> shots{
        {"map_fresh", [](StoryHarness&) {}},
        {"map_chapter1", [](StoryHarness& h) { Progress(h, 6); }},
        {"map_chapter2", [](StoryHarness& h) { Progress(h, 13); }},
        {"map_chapter3", [](StoryHarness& h) { Progress(h, 22); }},
        {"map_chapter4", [](StoryHarness& h) { Progress(h, 35); }},
        {"opponent",
         [](StoryHarness& h) {
             Progress(h, 8);
             h.Storage().SetInt("boostPower", 2);
             h.Storage().SetInt("boostKi", 1);
         }},
        {"fighters", [](StoryHarness&) {}},
    };
    // Lives until the end of the test, after every picture has been written and checked.
    const testing_support::TempDir temp;
    const fs::path folder = ShotFolder(temp);
    for (int width : kWidths) {
        for (const Shot& shot : shots) {
            SCOPED_TRACE(shot.name + " at " + std::to_string(width));
            // A new harness for every picture, so progress stored for one cannot show up in the
            // next.
            StoryHarness h(StoryOptions{.width = width});
            shot.arrange(h);
            h.Enter();
            // These two screens are reached from the map, so their steps have to wait until Enter
            // has brought it up. Level 8 is the furthest level stored for this shot and the first
            // chapter's boss.
            if (shot.name == "opponent") {
                h.Map().ChooseStoryLevel(8);
                h.Panel().BTNpower();
            } else if (shot.name == "fighters") {
                // Unlocked before the list is shown, so that the list can display the fighter as
                // available.
                h.Record().unlockCharacter->push_back("Tovik");
                h.story->ShowListCharacter();
                h.Settle();
            }
            // Runs some frames before the picture, so that it does not catch a screen in its very
            // first frame.
            h.Steps(12);
            Capture(*h.engine, folder / ("story_" + shot.name + "_" + std::to_string(width) + ".png"));
        }
    }
}

TEST(StoryScreenshots, TheStagePickerRendersOnAPanel) {
    const testing_support::TempDir temp;
    const fs::path folder = ShotFolder(temp);
    for (int width : kWidths) {
        for (int stage = 0; stage < changeMap::kStageCount; ++stage) {
            SCOPED_TRACE("stage " + std::to_string(stage) + " at " + std::to_string(width));
            StoryHarness h(StoryOptions{.width = width});
            // Set before the picker is built, because the picker takes its starting stage from the
            // match flow when it is first shown.
            h.Game().map = stage;
            // The story map is never entered here. A bare canvas with a gradient and a panel in
            // the story's colours stands behind the picker, so its look can be judged against the
            // background it is meant for.
            platform::RectTransform* root = UiNode(*h.engine, "StandIn", nullptr);
            root->gameObject().AddComponent<platform::Canvas>()->sortingOrder = 10;
            auto* shade = root->gameObject().AddComponent<platform::Image>();
            shade->gradient = true;
            shade->gradientTop = Color::Hex(0x3a6fd8);
            shade->gradientBottom = Color::Hex(0x1a1446);
            auto* panel = UiNodeAt(*h.engine, "Panel", &root->gameObject(), platform::Alignment::Center, {0, 0},
                                   {520, 330})
                              ->gameObject()
                              .AddComponent<platform::Image>();
            panel->cornerRadius = 26.0f;
            panel->gradient = true;
            panel->gradientTop = kStoryPanelTop;
            panel->gradientBottom = kStoryPanelBottom;
            panel->borderWidth = 3.0f;
            panel->borderColor = kStoryPanelBorder;
            BuildChangeMap(*h.engine, &panel->gameObject(), platform::Alignment::Center, {0, 0});
            h.Steps(20);
            Capture(*h.engine, folder / ("story_stage_picker" + std::to_string(stage) + "_" + std::to_string(width) +
                                         ".png"));
        }
    }
}

TEST(StoryScreenshots, EachChapterIsFoughtInItsOwnPlace) {
    const testing_support::TempDir temp;
    const fs::path folder = ShotFolder(temp);
    for (int width : kWidths) {
        for (int chapter = 0; chapter < StoryList::kChapterCount; ++chapter) {
            SCOPED_TRACE("chapter " + std::to_string(chapter + 1) + " at " + std::to_string(width));
            StoryHarness h(StoryOptions{.width = width});
            // The third level of the chapter, well inside it: with nine levels each, chapter index
            // 1 stores 11. It must be stored before the backdrops are built, since it is what
            // tells the chapters apart here.
            h.Storage().SetInt(GameManager::kStoryNowKey, chapter * StoryList::kLevelsPerChapter + 2);
            // Registration comes first, because the stage is then instantiated by its name.
            StagePrefab::RegisterAll(*h.engine);
            h.engine->Assets().Instantiate("Map/Outerspace");
            // No menu is entered in this test, so the scene gets a camera of its own to view the
            // stage and its backdrops.
            GameObject* lens = h.engine->CreateGameObject("Main Camera");
            lens->transform().localPosition = {0.0f, -20.0f, -30.0f};
            lens->AddComponent<platform::Camera>()->orthographicSize = 130.0f;
            BuildStoryBackdrops(*h.engine);
            h.Steps(3);
            Capture(*h.engine, folder / ("story_backdrop" + std::to_string(chapter + 1) + "_" + std::to_string(width) +
                                         ".png"));
        }
    }
}

}  // namespace
}  // namespace aura
