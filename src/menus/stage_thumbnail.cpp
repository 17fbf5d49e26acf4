/*
 * Paints a small picture of a stage from the stage asset's own layers. Show turns the asset's JSON
 * into layer art and keeps it in layers_, with a plain gradient standing in when nothing could be
 * built. Draw then goes through layers_ in order, gathers each layer's triangles in the reused
 * vertices_ buffer and sends them off in one call per layer, so later layers cover earlier ones.
 */
#include "menus/stage_thumbnail.hpp"

#include <cmath>
#include <string>

#include "fighter/map_info.hpp"
#include "fighter/stage_layer_builder.hpp"
#include "platform/engine/engine.hpp"
#include "platform/resource/resources.hpp"
#include "platform/system/log.hpp"

namespace aura {
namespace {

constexpr Color kFallbackTop = Color::Hex(0x101018);
constexpr Color kFallbackBottom = Color::Hex(0x303040);

StageLayerArt Fallback() {
    StageLayerArt art;
    art.fill = StageLayerFill::View;
    art.skyTop = kFallbackTop;
    art.skyBottom = kFallbackBottom;
    return art;
}

Color Faded(Color color, Color tint, float alpha) {
    const Color c = color * tint;
    return c.WithAlpha(c.a * alpha);
}

}  // namespace

void StageThumbnail::Show(std::string_view path) {
    layers_.clear();
    const nlohmann::ordered_json* stage = engine().Assets().LoadJson(path);
    const nlohmann::ordered_json* layers = nullptr;
    if (stage && stage->is_object()) {
        const auto it = stage->find("layers");
        if (it != stage->end() && it->is_array()) layers = &*it;
    }
    if (stage && !layers) platform::Log::Error(std::string(path) + " has no layers list to picture.");
    if (layers) {
        // Bounds only spread the specks of a layer over the sky; every stage keeps the default ones.
        const MapInfo bounds;
        for (std::size_t i = 0; i < layers->size(); ++i) {
            std::string problem;
            if (std::optional<StageLayerArt> art = StageLayerBuilder::Build((*layers)[i], bounds, problem)) {
                layers_.push_back(std::move(*art));
            } else {
                platform::Log::Error(std::string(path) + ": layers[" + std::to_string(i) + "] " + problem +
                                     "; the picture leaves it out.");
            }
        }
    }
    // Covers a missing asset, an empty list and a list whose layers all failed, so after Show
    // there is at least one layer to draw.
    if (layers_.empty()) layers_.push_back(Fallback());
}

void StageThumbnail::Draw(const platform::UiDrawContext& context) {
    const platform::Rect& rect = context.rect;
    // A flat rect would make the scale zero, and halfW divides by it.
    if (rect.w <= 0.0f || rect.h <= 0.0f) return;
    const Color tint = EffectiveColor();
    // Height alone sets the scale, so a wider rect shows more of the stage instead of stretching
    // it. A rect of 208 by 130 gives 130 / 260 = 0.5 and a halfW of 208 world units.
    const float scale = rect.h / kViewHeight;
    const float halfW = rect.w * 0.5f / scale;
    const float bottom = kViewCentre.y - kViewHeight * 0.5f;
    // The rightmost step applies first. In a 208 by 130 rect the view centre (0, -20) moves to
    // (208, 130), scales to (104, 65) and so lands in the rect's middle.
    const platform::Affine2D worldToOwn = platform::Affine2D::Translation({rect.x, rect.y}) *
                                          platform::Affine2D::Scale({scale, scale}) *
                                          platform::Affine2D::Translation({halfW - kViewCentre.x, -bottom});
    const platform::Affine2D toScreen = context.toScreen * worldToOwn;
    for (const StageLayerArt& art : layers_) {
        vertices_.clear();
        if (art.fill == StageLayerFill::View) {
            const Vec2 corners[4] = {{rect.x, rect.y + rect.h}, {rect.x + rect.w, rect.y + rect.h},
                                     {rect.x + rect.w, rect.y}, {rect.x, rect.y}};
            const Color top = Faded(art.skyTop, tint, context.alpha);
            const Color low = Faded(art.skyBottom, tint, context.alpha);
            // Two triangles sharing the diagonal from corner 0 to corner 2. Corners 0 and 1 are
            // the top ones, hence the i < 2 test for the colour.
            const int order[6] = {0, 1, 2, 0, 2, 3};
            for (int i : order) {
                vertices_.push_back({context.toScreen.Apply(corners[i]), i < 2 ? top : low, {}});
            }
        } else {
            // A far layer is carried along with the camera by (1 - parallax) of its motion, as in the fight.
            const Vec2 follow = kViewCentre * (1.0f - art.parallax);
            // Layers that do not repeat keep this single pass at tile 0, which shifts them by
            // follow alone.
            int first = 0;
            int last = 0;
            if (art.fill == StageLayerFill::Tiled && art.repeatWidth > 0.0f) {
                // With halfW 208 and a repeatWidth of 200 this gives floor(-1.04) - 1 = -3, and
                // the line below floor(1.04) + 1 = 2. The extra tile at each end covers art that
                // reaches past its own tile.
                first = static_cast<int>(std::floor((kViewCentre.x - halfW - follow.x) / art.repeatWidth)) - 1;
                last = static_cast<int>(std::floor((kViewCentre.x + halfW - follow.x) / art.repeatWidth)) + 1;
            }
            for (int tile = first; tile <= last; ++tile) {
                const Vec2 shift{static_cast<float>(tile) * art.repeatWidth + follow.x, follow.y};
                for (const StageTriangle& triangle : art.triangles) {
                    for (int i = 0; i < 3; ++i) {
                        vertices_.push_back({toScreen.Apply(triangle.points[i] + shift),
                                             Faded(triangle.colors[i], tint, context.alpha), {}});
                    }
                }
            }
        }
        if (vertices_.empty()) continue;
        context.renderer.DrawTriangles(vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0,
                                       platform::kNoTexture,
                                       art.additive ? platform::BlendMode::Additive : platform::BlendMode::Alpha);
    }
}

}  // namespace aura
