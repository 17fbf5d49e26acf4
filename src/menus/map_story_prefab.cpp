/*
 * Paints the story's places by describing each one as JSON stage layers and passing them to the
 * same StageLayerBuilder that understands that format. A chapter's palette, sun and seed fill a
 * fixed list of layers, and each layer that builds becomes a child object with its own sorting
 * order. All backgrounds are made up front and left inactive, so that MapStory only has to switch
 * one on.
 */
#include "menus/map_story_prefab.hpp"

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "fighter/map_info.hpp"
#include "fighter/stage_layer.hpp"
#include "fighter/stage_layer_builder.hpp"
#include "fighter/stage_prefab.hpp"
#include "menus/map_story.hpp"
#include "menus/story_chapters.hpp"
#include "platform/system/log.hpp"

namespace aura {
namespace {

using Json = nlohmann::ordered_json;

// World units, in the frame every stage shares (ground line -90, sky 260). The fight camera shows about
// 260 units from top to bottom, its middle some way above the ground line.
constexpr float kGround = -90.0f;
constexpr float kFloorBottom = -260.0f;
constexpr float kViewWidth = 460.0f;
constexpr float kSunBaseY = 48.0f;
constexpr float kSunRise = 110.0f;  // how far the sun's height in the map's sky moves it in the fight's
constexpr float kSunScale = 130.0f;

std::string Hex(Color color) {
    const auto byte = [](float v) { return static_cast<unsigned>(v <= 0.0f ? 0 : v >= 1.0f ? 255 : v * 255.0f + 0.5f); };
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(color.r), byte(color.g), byte(color.b));
    return text;
}

/// The chapter's place as stage layers, back to front.
Json ChapterLayers(const StoryChapterLook& look) {
    // Turns the sun's place from fractions into world units around the view's middle: x 0.75 gives
    // 0.25 * 460 = 115, and y 0.8 gives 48 + 0.2 * 110 = 70.
    const float sunX = (look.sunAt.x - 0.5f) * kViewWidth;
    const float sunY = kSunBaseY + (look.sunAt.y - 0.6f) * kSunRise;
    // Each scattered or ridged layer gets its own offset from the chapter's seed, so they differ
    // from one another but stay the same in every fight.
    return Json::array({
        {{"name", "sky"}, {"shape", "gradient"}, {"parallax", 0.0}, {"top", Hex(look.skyTop)},
         {"bottom", Hex(look.skyBottom)}},
        {{"name", "far_specks"}, {"shape", "dots"}, {"parallax", 0.1}, {"color", Hex(look.motes)}, {"count", 70},
         {"radius", 1.2}, {"seed", look.seed}},
        {{"name", "sun"}, {"shape", "disc"}, {"parallax", 0.05}, {"x", sunX}, {"y", sunY},
         {"radius", look.sunSize * kSunScale}, {"color", Hex(look.sun)}},
        {{"name", "far_range"}, {"shape", "ridge"}, {"parallax", 0.2}, {"color", Hex(look.far)}, {"baseY", -45.0},
         {"height", 80.0}, {"peaks", 7}, {"seed", look.seed + 1}},
        {{"name", "near_range"}, {"shape", "ridge"}, {"parallax", 0.5}, {"color", Hex(look.near)}, {"baseY", -72.0},
         {"height", 45.0}, {"peaks", 10}, {"seed", look.seed + 2}},
        {{"name", "near_specks"}, {"shape", "dots"}, {"parallax", 0.6}, {"color", Hex(look.motes)}, {"count", 28},
         {"radius", 1.8}, {"seed", look.seed + 3}},
        {{"name", "ground"}, {"shape", "band"}, {"parallax", 1.0},
         {"color", Hex(LerpColor(look.groundTop, look.groundBottom, 0.35f))}, {"top", kGround},
         {"bottom", kFloorBottom}},
    });
}

void BuildBackdrop(Engine& engine, GameObject& background, const StoryChapterLook& look) {
    // Bounds only spread the specks over the sky; the story stage keeps the default ones.
    const MapInfo bounds;
    const Json layers = ChapterLayers(look);
    // Counts up in list order, so later layers cover earlier ones; reordering ChapterLayers
    // changes what hides what.
    int order = StagePrefab::kBackSortingOrder + kStoryBackdropSortingOffset;
    for (const Json& layer : layers) {
        std::string problem;
        std::optional<StageLayerArt> art = StageLayerBuilder::Build(layer, bounds, problem);
        const std::string name = layer["name"].get<std::string>();
        // A layer that fails to build is logged and left out, without using up a sorting order,
        // and the rest of the place still appears.
        if (!art) {
            platform::Log::Error("Story backdrop " + std::string(look.place) + ": " + name + " " + problem);
            continue;
        }
        auto* drawn = engine.CreateGameObject(name, &background)->AddComponent<StageLayer>();
        drawn->art = std::move(*art);
        drawn->sortingOrder = order++;
    }
}

}  // namespace

MapStory* BuildMapStory(Engine& engine) {
    GameObject* root = engine.CreateGameObject("MapStory");
    auto* story = root->AddComponent<MapStory>();
    for (int i = 0; i < MapStory::kBackgroundCount; ++i) {
        GameObject* background = engine.CreateGameObject("MAP" + std::to_string(i), root);
        // Chapter looks count from 0 while MAP keeps its first slot empty, so MAP1 takes look 0
        // and MAP4 takes look 3.
        if (i > 0) BuildBackdrop(engine, *background, ChapterLook(i - 1));
        background->SetActive(false);
        story->MAP[static_cast<std::size_t>(i)] = background;
    }
    return story;
}

}  // namespace aura
